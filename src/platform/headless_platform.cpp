/*
 * Stamps the local time and answers message boxes itself, after writing them to the stream.
 */
#include "platform/headless_platform.h"

#include <ctime>


namespace tumbra {

std::string HeadlessPlatform::ShortDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
  return text;
}

MessageResult HeadlessPlatform::ShowMessage(const std::string& text, const std::string& title,
                                            MessageButtons buttons, MessageIcon) {
  messages_ << title << ": " << text << '\n';
  // Nobody is there to choose, so YesNo and YesNoCancel both give No, never Cancel.
  return buttons == MessageButtons::Ok ? MessageResult::Ok : MessageResult::No;
}

}  // namespace tumbra
