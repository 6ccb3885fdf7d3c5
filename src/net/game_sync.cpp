#include "net/game_sync.h"

#include <optional>

#include "ai/ai_hq.h"
#include "ai/computer_moves.h"
#include "net/country_fields.h"
#include "net/lobby.h"
#include "rules/random_events.h"
#include "rules/totals.h"
#include "rules/player_name.h"
#include "rules/move_check.h"
#include "rules/turn_engine.h"

namespace tumbra {

namespace {

std::string Num(std::int64_t n) { return std::to_string(n); }

// A new place name is kept only when it can be shown and saved like any other.
constexpr std::size_t kMaxSentPlaceName = 40;
bool IsSendablePlaceName(const std::string& name) {
  return !name.empty() && name.size() <= kMaxSentPlaceName && !HasForbiddenNameChar(name);
}

}  // namespace

PackedTroopMove UnpackTroopMove(std::int32_t value) {
  PackedTroopMove p{};
  p.troops = value / 1000000;
  const std::int32_t rest = value - p.troops * 1000000;
  p.source = rest / 1000;
  p.destination = rest - p.source * 1000;
  return p;
}

bool GameSync::Handles(const std::string& k) {
  return k == kWeAreMovingKeyword || k == kNoThankYaKeyword || k == kUncleKeyword ||
         k == kLetsCallThisKeyword || k == kLotsOfStuffChangedKeyword || k == kNewPortKeyword ||
         k == kStatUpdateKeyword || k == kHangOnToYourHatsKeyword;
}

std::string GameSync::BuildCountries(const Map& map) {
  return kLotsOfStuffChangedKeyword + CountryFields(map);
}

std::string GameSync::BuildStats(const Statistics& stats) {
  std::string text = kStatUpdateKeyword;
  for (int p = 1; p <= kNumSlots; ++p) {
    for (const auto* table : {&stats.StatAttacked, &stats.StatOvertaken, &stats.StatKilled}) {
      text += ",";
      for (int v = 1; v <= kNumSlots; ++v) text += (v > 1 ? "@" : "") + Num((*table)[p][v]);
    }
  }
  return text;
}

void GameSync::SendWholeState(int connection) {
  if (net_.Role() != kNetHost) return;
  const std::string countries = BuildCountries(*g_.map);
  const std::string stats = BuildStats(g_.stats);
  for (int c = 1; c <= kNetRows; ++c) {
    if ((connection == 0 || c == connection) && net_.NetArray(c) >= 1 &&
        net_.NetArray(c) <= kNumSlots) {
      net_.QueueMessage(c, countries);
      net_.QueueMessage(c, stats);
      if (net_.NetArray(c) == g_.state.Turn) worldDue_[static_cast<std::size_t>(c)] = true;
    }
  }
}

void GameSync::AnnounceOutcome(Outcome what, std::int32_t country) {
  if (g_.state.NetRole != kNetHost || net_.Role() != kNetHost) return;
  if (what == Outcome::Countries) {
    SendWholeState(0);
    return;
  }
  if (!g_.map->HoldsCountry(country)) return;
  MarkTurnsClient(g_.state.Turn);
  Send(std::string(kNewPortKeyword) + "," + Num(country) + "," +
           Num(g_.map->CountryType(country)),
       0);
  Send(BuildStats(g_.stats), 0);
}

void GameSync::AnnounceEvent(int player, int event, std::int32_t country, int variant) {
  if (g_.state.NetRole != kNetHost || net_.Role() != kNetHost) return;
  MarkTurnsClient(player);
  Send(std::string(kHangOnToYourHatsKeyword) + "," + Num(player) + "," + Num(event) + "," +
           Num(country) + "," + Num(variant),
       0);
}

void GameSync::Send(const std::string& body, int origin) {
  if (net_.Role() == kNetClient) {
    net_.QueueMessage(0, body);
    return;
  }
  for (int c = 1; c <= kNetRows; ++c) {
    if (c != origin && net_.NetArray(c) >= 1 && net_.NetArray(c) <= kNumSlots) {
      net_.QueueMessage(c, body);
    }
  }
}

void GameSync::AnnounceMove(const Move& m) {
  if (g_.state.NetRole == kNetNone || net_.Role() == kNetNone) return;
  // A client applying its host's move does not send it back; a host passes it on.
  if (applyingFrom_ >= 0 && net_.Role() == kNetClient) return;
  const int origin = applyingFrom_ > 0 ? applyingFrom_ : 0;
  switch (m.kind) {
    case MoveKind::ChooseHQ:
    case MoveKind::Reinforce:
    case MoveKind::Act:
      Send(std::string(kWeAreMovingKeyword) + "," + Num(m.player) + "," + Num(m.phase) + "," +
               Num(m.country),
           origin);
      return;
    case MoveKind::MoveTroops:
      Send(std::string(kWeAreMovingKeyword) + "," + Num(m.player) + "," +
               Num(kPhaseMoveDestination) + "," + Num(PackTroopMove(m.troops, m.source, m.country)),
           origin);
      return;
    case MoveKind::Pass:
      Send(std::string(kNoThankYaKeyword) + "," + Num(m.player) + "," + Num(m.phase), origin);
      return;
    case MoveKind::Resign:
      Send(std::string(kUncleKeyword) + "," + Num(m.player) + "," + Num(m.phase), origin);
      return;
    case MoveKind::ChooseSource:
      return;  // travels with the whole troop move
  }
}

void GameSync::AnnounceRename(std::int32_t place, const std::string& name) {
  if (g_.state.NetRole == kNetNone || net_.Role() == kNetNone) return;
  Send(std::string(kLetsCallThisKeyword) + "," + Num(place) + "," + name, 0);
}

bool GameSync::FromItsSeat(int connection, int player) const {
  if (net_.Role() == kNetClient) return connection == 0;
  return net_.NetArray(connection) == player;
}

bool GameSync::IsOwn(int player) const {
  return net_.Role() == kNetClient && player == lobby_.MyClientIndex();
}

std::optional<GameSync::MoveHeader> GameSync::ReadHeader(int connection,
                                                         const NetMessage& message,
                                                         int fieldCount) {
  const std::optional<std::int32_t> player = message.NumberField(2, 1, kNumSlots);
  const std::optional<std::int32_t> phase = message.NumberField(3, 1, 4);
  if (message.FieldCount() != fieldCount || !player || !phase ||
      !FromItsSeat(connection, *player)) {
    // Taken, so it is not offered again, and ignored; a client's copy that made it gets the
    // host's world back.
    net_.SendAck(connection, message.seq);
    SendWholeState(connection);
    return std::nullopt;
  }
  return MoveHeader{*player, *phase};
}

ReturnCode GameSync::OnMessage(int connection, const NetMessage& message) {
  const std::string k = message.Keyword();
  const bool move = k == kWeAreMovingKeyword || k == kNoThankYaKeyword || k == kUncleKeyword;
  // Moves belong to a game under way; one that comes early waits for it.
  if (move && g_.state.AppState != kAppPlaying) return ReturnCode::kGimmeAnotherChance;
  if (k == kWeAreMovingKeyword) return OnMoving(connection, message);
  if (k == kNoThankYaKeyword) return OnPass(connection, message);
  if (k == kUncleKeyword) return OnResign(connection, message);
  if (k == kLetsCallThisKeyword) return OnRename(connection, message);
  // The rest is the host's word, taken by a client from its host alone.
  if (net_.Role() != kNetClient || connection != 0) {
    net_.SendAck(connection, message.seq);
    return ReturnCode::kNone;
  }
  // A move being shown here finishes before the host's word changes the world under it.
  if (g_.state.MoveUnderWay) return ReturnCode::kGimmeAnotherChance;
  if (k == kLotsOfStuffChangedKeyword) return OnCountries(message);
  if (k == kNewPortKeyword) return OnNewPort(message);
  if (k == kStatUpdateKeyword) return OnStats(message);
  return OnEvent(message);
}

ReturnCode GameSync::NotYet(int connection, const NetMessage& message) {
  if (net_.Role() != kNetHost || connection < 1 || connection > kNetRows) {
    return ReturnCode::kGimmeAnotherChance;
  }
  Waiting& w = waiting_[static_cast<std::size_t>(connection)];
  const std::int64_t now = g_.platform.NowMs();
  if (w.seq != message.seq) {
    w = {message.seq, now};
    return ReturnCode::kGimmeAnotherChance;
  }
  if (now - w.since < kOutOfTurnGiveUpMs) return ReturnCode::kGimmeAnotherChance;
  // Long past its turn: that client's copy went its own way; it gets the host's world back.
  w = {};
  net_.SendAck(connection, message.seq);
  SendWholeState(connection);
  return ReturnCode::kNone;
}

ReturnCode GameSync::Apply(int connection, const NetMessage& message, const Move& move,
                           bool endsTurn) {
  GameState& s = g_.state;
  const bool legal = CheckMove(g_, move).legal();
  // Raised before the acknowledgement, whose sending lets other messages in.
  s.TurnInProgress = true;
  net_.SendAck(connection, message.seq);
  if (legal)
    Advance(connection, move, endsTurn);
  else
    KeepInStep(connection, move, endsTurn);
  s.TurnInProgress = false;
  return ReturnCode::kNone;
}

void GameSync::Advance(int connection, const Move& move, bool endsTurn) {
  applyingFrom_ = connection;
  PerformRemoteMove(g_, move);
  applyingFrom_ = -1;
  EndStep(connection, endsTurn);
}

void GameSync::EndStep(int connection, bool endsTurn) {
  if (g_.state.AppState != kAppPlaying) return;
  // A phase ended here may end the turn as well (a player with one country has nothing to
  // move after its action).
  const bool turnEnds = endsTurn || NextPhaseEndsTurn(g_);
  // A client that was sent news during its turn may have moved before it arrived; it ends
  // the turn with the host's world, before the next turn's news.
  if (turnEnds && net_.Role() == kNetHost && connection >= 1 && connection <= kNetRows &&
      worldDue_[static_cast<std::size_t>(connection)]) {
    SendWholeState(connection);
    worldDue_[static_cast<std::size_t>(connection)] = false;
  }
  if (endsTurn)
    NextTurn(g_);
  else
    NextPhase(g_);
}

void GameSync::KeepInStep(int connection, const Move& refused, bool endsTurn) {
  GameState& s = g_.state;
  const bool host = net_.Role() == kNetHost;
  // The sender's copy differs from this one: its turn ends with the host's world.
  if (host) MarkTurnsClient(refused.player);
  const Move pass = PassMove(refused.player, refused.phase);
  if (CheckMove(g_, pass).legal()) {
    Advance(connection, pass, endsTurn);
    return;
  }
  // An HQ cannot be passed: the host chooses one for that seat as it would for a computer.
  if (host && refused.kind == MoveKind::ChooseHQ) {
    applyingFrom_ = connection;
    AIChooseHQ(g_, false, refused.player, s.Phase);
    applyingFrom_ = -1;
  }
  EndStep(connection, endsTurn);
}

void GameSync::MarkTurnsClient(int player) {
  if (net_.Role() != kNetHost) return;
  for (int c = 1; c <= kNetRows; ++c)
    if (net_.NetArray(c) == player) worldDue_[static_cast<std::size_t>(c)] = true;
}

ReturnCode GameSync::OnMoving(int connection, const NetMessage& message) {
  GameState& s = g_.state;
  const std::optional<std::int32_t> value = message.NumberField(4, 1, 999999999);
  const std::optional<MoveHeader> head = ReadHeader(connection, message, 4);
  if (!head) return ReturnCode::kNone;
  if (!value) {
    net_.SendAck(connection, message.seq);
    return ReturnCode::kNone;
  }
  const int player = head->player;
  const int phase = head->phase;
  if (s.TurnInProgress) return ReturnCode::kGimmeAnotherChance;
  if (IsOwn(player)) {
    net_.SendAck(connection, message.seq);
    return ReturnCode::kNone;
  }
  if (s.Turn != player) return NotYet(connection, message);
  if (s.Players[player].PlayerCountries == 0) {
    return Apply(connection, message, HQChoice(player, s.Phase, *value), true);
  }
  switch (phase) {
    case kPhaseReinforce:
      if (s.Phase != kPhaseReinforce) return NotYet(connection, message);
      return Apply(connection, message, Reinforcement(player, *value), false);
    case kPhaseAct:
      if (s.Phase != kPhaseAct) return NotYet(connection, message);
      return Apply(connection, message, ActionOn(player, *value), false);
    case kPhaseMoveDestination: {
      // The source click never travels, so this copy is still choosing the source.
      if (s.Phase != kPhaseMoveSource) return NotYet(connection, message);
      const PackedTroopMove t = UnpackTroopMove(*value);
      return Apply(connection, message,
                   TroopMove(player, kPhaseMoveSource, t.source, t.destination, t.troops), true);
    }
    default:
      // Nobody sends a source choice on its own: taken and ignored.
      net_.SendAck(connection, message.seq);
      return ReturnCode::kNone;
  }
}

ReturnCode GameSync::OnPass(int connection, const NetMessage& message) {
  GameState& s = g_.state;
  const std::optional<MoveHeader> head = ReadHeader(connection, message, 3);
  if (!head) return ReturnCode::kNone;
  const int player = head->player;
  const int phase = head->phase;
  if (s.TurnInProgress) return ReturnCode::kGimmeAnotherChance;
  if (IsOwn(player)) {
    net_.SendAck(connection, message.seq);
    return ReturnCode::kNone;
  }
  if (s.Turn != player) return NotYet(connection, message);
  if (phase > kPhaseAct) {
    if (s.Phase != kPhaseMoveSource) return NotYet(connection, message);
    return Apply(connection, message, PassMove(player, kPhaseMoveSource), true);
  }
  if (s.Phase != phase) return NotYet(connection, message);
  return Apply(connection, message, PassMove(player, s.Phase), false);
}

ReturnCode GameSync::OnResign(int connection, const NetMessage& message) {
  GameState& s = g_.state;
  const std::optional<MoveHeader> head = ReadHeader(connection, message, 3);
  if (!head) return ReturnCode::kNone;
  const int player = head->player;
  const int phase = head->phase;
  // Dropped while it does not fit; the sender offers it again.
  if (s.TurnInProgress) return ReturnCode::kNone;
  if (IsOwn(player)) {
    net_.SendAck(connection, message.seq);
    return ReturnCode::kNone;
  }
  if (s.Turn != player || s.Phase != phase) return ReturnCode::kNone;
  return Apply(connection, message, ResignMove(player, phase), true);
}

ReturnCode GameSync::OnRename(int connection, const NetMessage& message) {
  const Map& map = *g_.map;
  const std::optional<std::int32_t> place = message.NumberField(2, 1, Map::kMaxLakeCode);
  const std::string name = message.Field(3);
  net_.SendAck(connection, message.seq);
  if (message.FieldCount() != 3 || !place || !IsSendablePlaceName(name)) return ReturnCode::kNone;
  if (map.HoldsCountry(*place)) {
    g_.map->CountryName(*place) = name;
  } else if (map.HoldsWater(*place)) {
    g_.map->WaterName(*place - 1000) = name;
  } else {
    return ReturnCode::kNone;
  }
  g_.show->RedrawScreen();
  if (net_.Role() == kNetHost) Send(message.body, connection);
  return ReturnCode::kNone;
}

ReturnCode GameSync::OnCountries(const NetMessage& message) {
  net_.SendAck(0, message.seq);
  const auto read = ReadCountryFields(message, g_.map->NumberOfCountries());
  if (!read) return ReturnCode::kNone;
  StoreCountries(*g_.map, *read);
  CalculateTotals(g_);
  g_.show->RefreshPanels();
  g_.show->RedrawScreen();
  return ReturnCode::kNone;
}

ReturnCode GameSync::OnNewPort(const NetMessage& message) {
  net_.SendAck(0, message.seq);
  const std::optional<std::int32_t> country =
      message.NumberField(2, 1, g_.map->NumberOfCountries());
  const std::optional<std::int32_t> type = message.NumberField(3, 0, 3);
  if (message.FieldCount() != 3 || !country || !type) return ReturnCode::kNone;
  g_.map->SetCountryType(*country, *type);
  g_.show->RedrawScreen();
  return ReturnCode::kNone;
}

ReturnCode GameSync::OnStats(const NetMessage& message) {
  net_.SendAck(0, message.seq);
  if (message.FieldCount() != 1 + 3 * kNumSlots) return ReturnCode::kNone;
  // Checked whole before any of it is taken.
  Statistics fresh = g_.stats;
  int field = 2;
  for (int p = 1; p <= kNumSlots; ++p) {
    for (auto* table : {&fresh.StatAttacked, &fresh.StatOvertaken, &fresh.StatKilled}) {
      const auto n = ReadAtNumbers(message.Field(field++), kNumSlots, 0, 999999999);
      if (!n) return ReturnCode::kNone;
      for (int v = 1; v <= kNumSlots; ++v) (*table)[p][v] = (*n)[static_cast<std::size_t>(v - 1)];
    }
  }
  g_.stats.StatAttacked = fresh.StatAttacked;
  g_.stats.StatOvertaken = fresh.StatOvertaken;
  g_.stats.StatKilled = fresh.StatKilled;
  return ReturnCode::kNone;
}

ReturnCode GameSync::OnEvent(const NetMessage& message) {
  const std::optional<std::int32_t> player = message.NumberField(2, 1, kNumSlots);
  const std::optional<std::int32_t> event = message.NumberField(3, kEventBonusCountry,
                                                                kEventPopulationBoom);
  const std::optional<std::int32_t> country = message.NumberField(4, 0, Map::kMaxCountries);
  const std::optional<std::int32_t> variant = message.NumberField(5, 1, 3);
  if (message.FieldCount() != 5 || !player || !event || !country || !variant) {
    net_.SendAck(0, message.seq);
    return ReturnCode::kNone;
  }
  // A game that ended here has no use for it.
  if (g_.state.AppState != kAppPlaying) {
    net_.SendAck(0, message.seq);
    return ReturnCode::kNone;
  }
  // An event belongs to its player's turn: it waits for this copy to get there. This copy's
  // own turn may have been played before the host's event for it came; the host's world
  // follows that turn, so the event is taken and not applied again.
  if (g_.state.Turn != *player) {
    if (IsOwn(*player)) net_.SendAck(0, message.seq);
    return ReturnCode::kNone;
  }
  net_.SendAck(0, message.seq);
  g_.state.EventPending = true;
  ApplyRandomEvent(g_, *player, *event, *country, *variant);
  g_.show->RedrawMap();
  g_.show->RefreshCommentary();
  g_.show->RefreshPanels();
  g_.show->Play(Cue::Bonus);
  return ReturnCode::kNone;
}

}  // namespace tumbra
