/*
 * Formats the live network state as strings: first the session values, then one row for each
 * connection the transport's role can have. The game is read through a const reference, so
 * building the view changes nothing in it.
 */
#include "app/network_debug_view.h"

#include "app/game.h"

namespace tumbra {

NetworkDebugView BuildNetworkDebugView(const Game& g) {
  NetworkDebugView v;
  const NetworkSession& n = g.network;
  const NetTransport& t = n.transport;
  v.values = {{{"MyClientIndex", std::to_string(n.lobby.MyClientIndex())},
               {"SeqNumber", std::to_string(t.Sequence().SeqNumber())},
               {"TurnInProgress", g.state.TurnInProgress ? "True" : "False"},
               {"Turn", std::to_string(g.state.Turn)},
               {"Phase", std::to_string(g.state.Phase)}}};
  for (int row = 1; row <= kNetRows; ++row) {
    // A client's only connection, to its host, sits on row 1.
    const int connection = t.Role() == kNetClient ? (row == 1 ? 0 : -1) : row;
    NetworkDebugRow& r = v.rows[row];
    // A row without a connection keeps its empty strings.
    if (connection < 0) continue;
    r.netArray = std::to_string(t.NetArray(connection));
    r.dataArray = std::to_string(t.DataArray(connection));
    r.qtimer = std::to_string(t.Qtimer(connection));
    r.stringQ = t.StringQ(connection).Contents();
    // Queue slots count from 1 and the array from 0, so slot 10 lands in msgQ[9].
    for (int slot = 1; slot <= 10; ++slot) r.msgQ[slot - 1] = t.MsgQ(connection).Slot(slot);
  }
  return v;
}

}  // namespace tumbra
