#pragma once
// Texts shown whole in the place their control was given: a label grows to the right into the
// room it is allowed, a popup menu takes a smaller font for its chosen item and opens a list wide
// enough for every item.

class QComboBox;
class QLabel;

namespace TextFit {

// Widens the one-line label to the right, up to `maxRight` in its parent, until its text fits;
// a text that still does not fit shows whole in the label's tooltip.
void fitLabel(QLabel *label, int maxRight);

// The popup's items: the list that opens is wide enough for the widest, and the closed popup
// shows any of them whole (its font made smaller as needed, not below 8 points).
void fitPopup(QComboBox *popup);

} // namespace TextFit
