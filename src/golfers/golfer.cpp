/*
 * Constructs golfer records field by field; GolferInfo::append grows all three lists in one call
 * so they stay aligned.
 */
#include "golfers/golfer.h"

golfer::golfer(const QString &fullName_, const QString &gID_, int teePref1, int teePref2,
               double hdcpIndex, const QString &crsHdcp)
    : fullName(fullName_), gID(gID_), mTeePref1(teePref1), mTeePref2(teePref2), mHdcpIndex(hdcpIndex),
      mCrsHdcp(crsHdcp)
{
}

void GolferInfo::append(const QString &name, int tee, const QString &crsHdcp)
{
    mNames << name;
    mTees << tee;
    mCrsHdcp << crsHdcp;
}
