#pragma once
// The participant dictionary: golfer id -> display name, built from the open league database.

namespace Globals2 {

// Replaces Globals2::gPartiDict with every golfer of the open league database
// (key GolferID, value FName + " " + LName). A league without golfers, or no open league,
// leaves it empty.
void gCreatePartiDict();

} // namespace Globals2
