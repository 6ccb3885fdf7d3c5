#include "net/setup_transfer.h"

#include <optional>
#include <utility>

#include "base/settings_table.h"
#include "net/country_fields.h"
#include "net/lobby.h"

namespace tumbra {

namespace {

// The options in the order "OptionsAndStuff" carries them from field 2; field 20 repeats
// Conquer and field 21 CountrySize. Borders and AISpeed stay the client's own.
constexpr const char* kOptionKeys[] = {
    "CountrySize", "LandPct",     "Islands",  "MinLakeSize", "CountryProportions",
    "CountryShapes", "Borders",   "InitTroopPl", "InitTroopCt", "BonusTroops",
    "Ships",       "Ports",       "Conquer",  "AISpeed",     "1stTurn",
    "HQSelect",    "UnoccupiedColor", "Resolution", "Conquer", "CountrySize"};
constexpr int kFirstOptionField = 2;

bool KeptByClient(const std::string& key) { return key == "Borders" || key == "AISpeed"; }

// A connection that plays a seat; one still without a seat gets no game and is not waited for.
bool Seated(const NetTransport& net, int connection) {
  const std::int16_t seat = net.NetArray(connection);
  return seat >= 1 && seat <= kNumSlots;
}

}  // namespace

SetupTransfer::SetupTransfer(GameState& state, NetTransport& net, NetLobby& lobby,
                             TransferListener* listener)
    : state_(state), net_(net), lobby_(lobby), listener_(listener) {}

bool SetupTransfer::Handles(const std::string& k) {
  for (const char* own :
       {kOptionsAndStuffKeyword, kGotFirstOneKeyword, kCountryDataKeyword, kGotCountryDataKeyword,
        kLandNameDataKeyword, kGotLandNameDataKeyword, kWaterNameDataKeyword,
        kGotWaterNameDataKeyword, kMapLineKeyword, kGotMapLineKeyword, kStickAForkInMeKeyword}) {
    if (k == own) return true;
  }
  return false;
}

std::string SetupTransfer::BuildOptions(const GameState& state, const Map& map) {
  std::string text = kOptionsAndStuffKeyword;
  for (const char* key : kOptionKeys) {
    const SettingKey* entry = FindSettingKey(key);
    text += "," + std::to_string(state.Settings.*(entry->member));
  }
  text += "," + std::to_string(map.NumberOfCountries()) + "," + std::to_string(map.LakeCode) +
          "," + std::to_string(state.Turn);
  return text;
}

std::string SetupTransfer::BuildCountryData(const Map& map) {
  return kCountryDataKeyword + CountryFields(map);
}

std::string SetupTransfer::BuildLandNames(const Map& map) {
  std::string text = kLandNameDataKeyword;
  for (int c = 1; c <= map.NumberOfCountries(); ++c) text += "," + map.CountryName(c);
  return text;
}

std::string SetupTransfer::BuildWaterNames(const Map& map) {
  std::string text = kWaterNameDataKeyword;
  for (int w = 1; w <= map.NumberOfWaters(); ++w) text += "," + map.WaterName(w);
  return text;
}

std::string SetupTransfer::BuildMapLine(const Map& map, int y) {
  std::string text = std::string(kMapLineKeyword) + "," + std::to_string(y);
  for (int x = 1; x <= map.Xsize(); ++x) text += "," + std::to_string(map.Cell(x, y));
  return text;
}

void SetupTransfer::SendOptionsToAll(const Map& map) {
  hostMap_ = &map;
  state_.NetState = kNetStateSending;
  progressShown_ = true;
  percent_ = 0;
  const std::string options = BuildOptions(state_, map);
  for (int c = 1; c <= kNetRows; ++c) {
    if (Seated(net_, c)) {
      net_.SetDataArray(c, 0);
      net_.QueueMessage(c, options);
    }
  }
  // Nobody left to wait for: the game starts at once.
  if (AllClientsDone()) state_.NetState = kNetStateTransferDone;
}

bool SetupTransfer::AllClientsDone() const {
  if (hostMap_ == nullptr) return false;
  for (int c = 1; c <= kNetRows; ++c) {
    if (Seated(net_, c) && net_.DataArray(c) < hostMap_->Ysize()) return false;
  }
  return true;
}

ReturnCode SetupTransfer::ClientLeft() {
  if (net_.Role() != kNetHost || state_.NetState != kNetStateSending || !AllClientsDone()) {
    return ReturnCode::kNone;
  }
  state_.NetState = kNetStateTransferDone;
  return ReturnCode::kStickAForkInMe;
}

void SetupTransfer::UpdateHostProgress() {
  if (hostMap_ == nullptr || hostMap_->Ysize() == 0) return;
  int rows = 0, clients = 0;
  for (int c = 1; c <= kNetRows; ++c) {
    if (Seated(net_, c)) {
      rows += net_.DataArray(c);
      ++clients;
    }
  }
  if (clients > 0) percent_ = rows * 100 / (hostMap_->Ysize() * clients);
}

ReturnCode SetupTransfer::OnMessage(int connection, const NetMessage& message) {
  if (net_.Role() == kNetHost) return HostMessage(connection, message);
  if (net_.Role() == kNetClient) return ClientMessage(message);
  return ReturnCode::kNone;
}

ReturnCode SetupTransfer::Acknowledged(int connection, const NetMessage& message,
                                       const std::string& reply) {
  net_.SendAck(connection, message.seq);
  if (!reply.empty()) net_.QueueMessage(connection, reply);
  return ReturnCode::kNone;
}

ReturnCode SetupTransfer::HostMessage(int connection, const NetMessage& message) {
  const std::string k = message.Keyword();
  // Only a seated client in a transfer this host started takes part.
  if (hostMap_ == nullptr || !Seated(net_, connection) || message.FieldCount() < 1) {
    return Acknowledged(connection, message, "");
  }
  if (k == kGotFirstOneKeyword) return Acknowledged(connection, message, BuildCountryData(*hostMap_));
  if (k == kGotCountryDataKeyword) return Acknowledged(connection, message, BuildLandNames(*hostMap_));
  if (k == kGotLandNameDataKeyword) return Acknowledged(connection, message, BuildWaterNames(*hostMap_));
  if (k == kGotWaterNameDataKeyword) return Acknowledged(connection, message, BuildMapLine(*hostMap_, 1));
  if (k == kGotMapLineKeyword) return OnGotMapLine(connection, message);
  if (k == kStickAForkInMeKeyword) return Acknowledged(connection, message, kBuhBumpKeyword);
  return Acknowledged(connection, message, "");
}

ReturnCode SetupTransfer::OnGotMapLine(int connection, const NetMessage& message) {
  const std::optional<std::int32_t> row = message.NumberField(2, 1, hostMap_->Ysize());
  if (message.FieldCount() != 2 || !row) return Acknowledged(connection, message, "");
  net_.SendAck(connection, message.seq);
  net_.SetDataArray(connection, static_cast<std::int16_t>(*row));
  UpdateHostProgress();
  if (*row < hostMap_->Ysize()) {
    net_.QueueMessage(connection, BuildMapLine(*hostMap_, *row + 1));
    return ReturnCode::kNone;
  }
  net_.QueueMessage(connection, kStickAForkInMeKeyword);
  if (state_.NetState != kNetStateSending || !AllClientsDone()) return ReturnCode::kNone;
  state_.NetState = kNetStateTransferDone;
  return ReturnCode::kStickAForkInMe;
}

ReturnCode SetupTransfer::ClientMessage(const NetMessage& message) {
  const std::string k = message.Keyword();
  if (k == kOptionsAndStuffKeyword) {
    // Wrong moment: dropped, and the host offers it again.
    if (state_.NetState != kNetStateSeated) return ReturnCode::kNone;
    return OnOptions(message);
  }
  if (state_.NetState != kNetStateReceiving) return ReturnCode::kNone;
  // A block that does not check out is taken and ignored; the chain stops there, so the map
  // is never taken on half made.
  if (k == kCountryDataKeyword) {
    return Acknowledged(0, message, TakeCountryData(message) ? kGotCountryDataKeyword : "");
  }
  if (k == kLandNameDataKeyword) {
    return Acknowledged(0, message, TakeLandNames(message) ? kGotLandNameDataKeyword : "");
  }
  if (k == kWaterNameDataKeyword) {
    return Acknowledged(0, message, TakeWaterNames(message) ? kGotWaterNameDataKeyword : "");
  }
  if (k == kMapLineKeyword) {
    int row = 0;
    if (!TakeMapLine(message, row)) return Acknowledged(0, message, "");
    percent_ = staged_.Ysize() > 0 ? row * 100 / staged_.Ysize() : 0;
    return Acknowledged(0, message, std::string(kGotMapLineKeyword) + "," + std::to_string(row));
  }
  if (k == kStickAForkInMeKeyword) {
    for (bool in : rowIn_) {
      if (!in) return Acknowledged(0, message, "");
    }
    for (int y = 1; y <= staged_.Ysize(); ++y) {
      for (int x = 1; x <= staged_.Xsize(); ++x) {
        if (!staged_.HoldsCountry(staged_.Cell(x, y)) && !staged_.HoldsWater(staged_.Cell(x, y))) {
          return Acknowledged(0, message, "");
        }
      }
    }
    // A country with more neighbours than its list holds leaves the game without a move that
    // works: the map is refused as one too large is, and the client leaves.
    if (!staged_.BuildNeighbors()) {
      if (listener_) listener_->ShowMapRefused();
      net_.BroadcastGoodbye();
      return ReturnCode::kSeeYa;
    }
    net_.SendAck(0, message.seq);
    net_.QueueMessage(0, kStickAForkInMeKeyword);
    if (listener_) listener_->TakeMap(std::move(staged_));
    staged_ = Map();
    progressShown_ = false;
    state_.NetState = kNetStateTransferDone;
    return ReturnCode::kStickAForkInMe;
  }
  return Acknowledged(0, message, "");
}

ReturnCode SetupTransfer::OnOptions(const NetMessage& message) {
  if (message.FieldCount() != kOptionsFields) return Acknowledged(0, message, "");
  // Every value is checked before any is taken.
  GameSettings settings = state_.Settings;
  int field = kFirstOptionField;
  for (const char* key : kOptionKeys) {
    const SettingKey* entry = FindSettingKey(key);
    const std::optional<std::int32_t> v = message.NumberField(field++, entry->low, entry->high);
    if (!v) return Acknowledged(0, message, "");
    if (!KeptByClient(key)) settings.*(entry->member) = static_cast<std::int16_t>(*v);
  }
  const std::optional<std::int32_t> countries = message.NumberField(22, 1, Map::kMaxCountries);
  const std::optional<std::int32_t> lakeCode =
      message.NumberField(23, Map::kFirstWaterCode, Map::kMaxLakeCode);
  const std::optional<std::int32_t> turn = message.NumberField(24, 1, kNumSlots);
  if (!countries || !lakeCode || !turn) return Acknowledged(0, message, "");

  lobby_.SetStatus(LobbyStatus::kReceivingData);
  state_.NetState = kNetStateReceiving;
  state_.Settings = settings;
  state_.Turn = static_cast<std::int16_t>(*turn);
  progressShown_ = true;
  percent_ = 0;
  if (settings.Resolution > state_.MaxResolution) {
    if (listener_) listener_->ShowMapTooLarge();
    net_.BroadcastGoodbye();
    return ReturnCode::kSeeYa;
  }
  const TransferListener::Cells cells =
      listener_ ? listener_->ApplyResolution(settings.Resolution) : TransferListener::Cells{};
  staged_ = Map();
  if (cells.x < 1 || cells.y < 1 || cells.x > Map::kGridWidth || cells.y > Map::kGridHeight ||
      !staged_.RedimensionStuff(*countries, *lakeCode)) {
    return Acknowledged(0, message, "");
  }
  staged_.SetDimensions(cells.x, cells.y);
  rowIn_.assign(static_cast<std::size_t>(cells.y), false);
  return Acknowledged(0, message, kGotFirstOneKeyword);
}

bool SetupTransfer::TakeCountryData(const NetMessage& message) {
  const auto read = ReadCountryFields(message, staged_.NumberOfCountries());
  if (!read) return false;
  StoreCountries(staged_, *read);
  return true;
}

bool SetupTransfer::TakeLandNames(const NetMessage& message) {
  const int n = staged_.NumberOfCountries();
  if (message.FieldCount() != n + 1) return false;
  for (int c = 1; c <= n; ++c) staged_.CountryName(c) = message.Field(c + 1);
  return true;
}

bool SetupTransfer::TakeWaterNames(const NetMessage& message) {
  const int n = staged_.NumberOfWaters();
  if (message.FieldCount() != n + 1) return false;
  for (int w = 1; w <= n; ++w) staged_.WaterName(w) = message.Field(w + 1);
  return true;
}

bool SetupTransfer::TakeMapLine(const NetMessage& message, int& row) {
  const std::optional<std::int32_t> y = message.NumberField(2, 1, staged_.Ysize());
  if (!y || message.FieldCount() != staged_.Xsize() + 2) return false;
  std::vector<std::int32_t> cells;
  for (int x = 1; x <= staged_.Xsize(); ++x) {
    const std::optional<std::int32_t> v = message.NumberField(x + 2, 1, staged_.LakeCode - 1);
    if (!v || (!staged_.HoldsCountry(*v) && !staged_.HoldsWater(*v))) return false;
    cells.push_back(*v);
  }
  for (int x = 1; x <= staged_.Xsize(); ++x) staged_.SetCell(x, *y, cells[static_cast<std::size_t>(x - 1)]);
  rowIn_[static_cast<std::size_t>(*y - 1)] = true;
  row = *y;
  return true;
}

void SetupTransfer::CopyStateFrom(const SetupTransfer& kept) {
  hostMap_ = kept.hostMap_;
  staged_ = kept.staged_;
  rowIn_ = kept.rowIn_;
  progressShown_ = kept.progressShown_;
  percent_ = kept.percent_;
}

}  // namespace tumbra
