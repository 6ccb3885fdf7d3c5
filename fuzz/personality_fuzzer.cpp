// A Custom personality file on any bytes: it never crashes, and every parameter it sets is a
// finite number, which the computer player's arithmetic can take.
#include <cmath>

#include "ai/custom_personality.h"
#include "ai/personality.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tumbra;
  const std::string path = fuzz::WriteInput(data, size, "Custom1.AI");
  ParamSet params{};
  ReadCustomPersonality(path, params);
  for (double value : params) fuzz::Expect(std::isfinite(value));
  return 0;
}
