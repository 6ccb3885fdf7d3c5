// What the dispatch of one received frame asks of the network window. These never travel on
// the wire.
#pragma once

namespace tumbra {

enum class ReturnCode {
  kNone,                // nothing to do
  kGimmeAnotherChance,  // the message cannot be taken yet; the sender's resend brings it again
  kHangOn,              // the lobby is complete
  kStickAForkInMe,      // the set-up transfer is complete
  kSeeYa,               // leave the network game
};

const char* ReturnCodeName(ReturnCode code);

}  // namespace tumbra
