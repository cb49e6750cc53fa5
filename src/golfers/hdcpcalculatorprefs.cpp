/*
 * Gives the default constructor the preferences' minimum score count, or 5 without preferences.
 */
#include "golfers/hdcpcalculator.h"

#include "app/globals2.h"
#include "store/prefs.h"

HdcpCalculator::HdcpCalculator() : HdcpCalculator(Globals2::gPrefs ? int(Globals2::gPrefs->prMinScores) : 5) {}
