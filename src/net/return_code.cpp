#include "net/return_code.h"

namespace tumbra {

const char* ReturnCodeName(ReturnCode code) {
  switch (code) {
    case ReturnCode::kNone: return "";
    case ReturnCode::kGimmeAnotherChance: return "GimmeAnotherChance";
    case ReturnCode::kHangOn: return "HangOn";
    case ReturnCode::kStickAForkInMe: return "StickAForkInMe";
    case ReturnCode::kSeeYa: return "SeeYa";
  }
  return "";
}

}  // namespace tumbra
