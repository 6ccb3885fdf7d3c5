/*
 * Turns the resolution setting into pixel positions for the main window, its controls and the
 * labels in its panels. LayOutWindow sizes the map grid first, because the map area and the status
 * lines take their widths from the cell counts. It then hangs the side column from the window's
 * right edge, hides it, and resets the status lines. Centring comes near the end, when the model
 * holds the new window size.
 */
#include "app/layout.h"

#include "app/game.h"
#include "app/zoom.h"
#include "fx/ocean.h"

namespace tumbra {

// A cell is 8 pixels wide, so 66 cells make a map of 528 pixels that ends at x 538, while the side
// column starts at 640 - 88 = 552. The other two sizes keep the same gap of 14 pixels, so cells
// and window width must change together.
ResolutionSize SizeForResolution(int resolution) {
  switch (resolution) {
    case kResolution640x480: return {66, 45, 640, 450};
    case kResolution1024x768: return {114, 80, 1024, 738};
    default: return {86, 60, 800, 570};
  }
}

// Width alone decides: 1366 allows 1024 x 768 and 900 allows 800 x 600. A screen narrower than 640
// still gets the smallest size.
int MaxResolutionFor(int screenWidth) {
  if (screenWidth >= 1024) return kResolution1024x768;
  if (screenWidth >= 800) return kResolution800x600;
  return kResolution640x480;
}

namespace {

void Place(Game& g, ControlId id, int x, int y, int w, int h) {
  ControlState& c = g.window.Control(id);
  c.x = x;
  c.y = y;
  c.width = w;
  c.height = h;
}

void Hide(Game& g, ControlId id) { g.window.Control(id).visible = false; }

void PlaceLabel(PanelLabel& label, int x, int y, int w, int h) {
  label.x = x;
  label.y = y;
  label.width = w;
  label.height = h;
}

}  // namespace

void LayOutPanels(MainWindowModel& m) {
  // A name over its totals, one slot every kPlayerLabelSpacing pixels; the player-kind icons sit
  // level with them just left of the panel.
  for (int slot = 1; slot <= kPanelSlots; ++slot) {
    // Slot 1 starts at 13 and slot 6 at 153, where its total ends at 153 + 13 + 11 = 177, inside
    // the 200-pixel frame.
    const int top = 13 + (slot - 1) * kPlayerLabelSpacing;
    PlaceLabel(m.players.Name(slot), 3, top, 74, 13);
    PlaceLabel(m.players.Total(slot), 3, top + 13, 74, 11);
  }
  // The country's name, then the attack and the defence, each a caption with its total beside
  // it over its land and water support.
  CountryPanel& c = m.country;
  // These positions count from the panel's own corner. A caption ends at 3 + 38 = 41, one pixel
  // before its total at 42, and the last line ends at 109 of the frame's 120.
  PlaceLabel(c.Label(CountryLabel::CntryName), 3, 12, 74, 14);
  PlaceLabel(c.Label(CountryLabel::AttackTxt), 3, 29, 38, 13);
  PlaceLabel(c.Label(CountryLabel::AttackTot), 42, 29, 35, 13);
  PlaceLabel(c.Label(CountryLabel::AttackLnd), 6, 43, 71, 12);
  PlaceLabel(c.Label(CountryLabel::AttackWtr), 6, 55, 71, 12);
  PlaceLabel(c.Label(CountryLabel::DefendTxt), 3, 71, 38, 13);
  PlaceLabel(c.Label(CountryLabel::DefendTot), 42, 71, 35, 13);
  PlaceLabel(c.Label(CountryLabel::DefendLnd), 6, 85, 71, 12);
  PlaceLabel(c.Label(CountryLabel::DefendWtr), 6, 97, 71, 12);
}

void LayOutWindow(Game& g) {
  const ResolutionSize size = SizeForResolution(g.state.Settings.Resolution);
  g.map->SetDimensions(size.cellsX, size.cellsY);
  SizePictures(g);
  const int mapW = size.cellsX * 8;
  const int mapH = size.cellsY * 8;
  const int W = size.windowW;
  const int H = size.windowH;

  MainWindowModel& m = g.window;
  // Must be read before the model's width is overwritten below. A layout that keeps the width
  // leaves the window where it stands.
  const bool widthChanged = m.width != W;
  const FrameExtents frame = g.platform.GetFrameExtents();
  m.width = W;
  m.height = H;
  m.clientWidth = W - frame.width;
  m.clientHeight = H - frame.height;

  Place(g, ControlId::MapArea, 10, 1, mapW, mapH);

  // The side column. Pass and Resign share its top; only one of them is ever shown.
  const int col = W - 88;
  Place(g, ControlId::PassTurnBut, col, 1, 80, 21);
  Place(g, ControlId::ResignBut, col, 0, 80, 21);
  Place(g, ControlId::PlyrFrame, col, 22, 80, 200);
  LayOutPanels(m);
  Place(g, ControlId::CntryFrame, col, 225, 80, 120);
  Place(g, ControlId::TroopMoveLbl, col, H - 157, 56, 16);
  Place(g, ControlId::TroopMoveNum, col, H - 140, 50, 20);
  // Every layout puts the troop count back to 1.
  g.window.Control(ControlId::TroopMoveNum).text = "1";
  Place(g, ControlId::TroopMoveUp, W - 32, H - 148, 22, 17);
  Place(g, ControlId::TroopMoveDn, W - 32, H - 131, 22, 17);
  Place(g, ControlId::TroopMoveQtr, W - 88, H - 112, 17, 17);
  Place(g, ControlId::TroopMoveHlf, W - 69, H - 112, 17, 17);
  Place(g, ControlId::TroopMove3Qt, W - 51, H - 112, 17, 17);
  Place(g, ControlId::TroopMoveAll, W - 32, H - 112, 17, 17);
  Place(g, ControlId::CancelBut, W - 88, H - 87, 80, 23);
  // Placing a control does not show it. Each layout leaves the whole column hidden, even if parts
  // of it were showing before.
  for (ControlId id : {ControlId::PassTurnBut, ControlId::ResignBut, ControlId::PlyrFrame,
                       ControlId::CntryFrame, ControlId::TroopMoveLbl, ControlId::TroopMoveNum,
                       ControlId::TroopMoveUp, ControlId::TroopMoveDn, ControlId::TroopMoveQtr,
                       ControlId::TroopMoveHlf, ControlId::TroopMove3Qt, ControlId::TroopMoveAll,
                       ControlId::CancelBut})
    Hide(g, id);

  // The two status lines sit under the map, measured from the bottom of the client area.
  ControlState& commentary = m.Control(ControlId::Commentary);
  // This line covers the client rows from 25 to 9 above the bottom and the other from 42 to 26, so
  // one pixel parts them.
  Place(g, ControlId::Commentary, 10, m.clientHeight - 25, mapW - 4, 16);
  commentary.back = kWindowBackground;
  commentary.fore = kBlack;
  commentary.text = "Set game parameters from the Options menu.";
  ControlState& oopsie = m.Control(ControlId::Oopsie);
  Place(g, ControlId::Oopsie, 10, m.clientHeight - 42, mapW - 4, 16);
  oopsie.back = kWindowBackground;
  oopsie.fore = kDarkRed;
  oopsie.text = "Welcome to Tumbra.";

  m.Touch();
  if (widthChanged) CenterWindow(g);
  OfferZoomsThatFit(g);
}

void CenterWindow(Game& g) {
  const ScreenSize screen = g.platform.GetScreenSize();
  MainWindowModel& m = g.window;
  m.left = (screen.width - m.width) / 2;
  // At the highest allowed resolution the window goes to the top edge, however tall the screen is,
  // and is centred only sideways. On a screen 1920 wide an 800-pixel window gets left = 560.
  m.top = g.state.Settings.Resolution == g.state.MaxResolution ? 0 : (screen.height - m.height) / 2;
  ++m.placements;
  m.Touch();
}

}  // namespace tumbra
