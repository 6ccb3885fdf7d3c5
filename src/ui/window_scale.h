// The main window's zoom as the widgets apply it: lengths of the window model, which are those of
// a window drawn at 100 %, times the zoom's half steps over two.
#pragma once

namespace tumbra {

struct WindowScale {
  int halfSteps = 2;

  int Of(int length) const { return length * halfSteps / 2; }
  double Of(double length) const { return length * halfSteps / 2.0; }
  // A length on the zoomed window back in window-model units.
  double Back(double length) const { return length * 2.0 / halfSteps; }
};

// The window's type at 100 %: the size the layout is measured for.
constexpr int kWindowFontPixels = 11;
// The smallest type a label's text is made to fit in; below it, the text is narrowed instead.
constexpr int kSmallestFontPixels = 8;

}  // namespace tumbra
