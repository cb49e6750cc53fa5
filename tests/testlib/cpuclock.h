#pragma once
// The processor time the calling thread has used, for tests that bound how much work something
// takes (a page that must not render in quadratic time). Unlike wall-clock time it does not grow
// while the thread waits for a processor, so such a bound holds on a busy machine too.
//
//     TestSupport::CpuClock clock;
//     render(page);
//     QVERIFY(clock.elapsed() < 5000);

#include <QtGlobal>
#include <ctime>

namespace TestSupport {

class CpuClock
{
public:
    CpuClock() { restart(); }
    void restart() { start_ = now(); }
    // Milliseconds of processor time since the clock was made or restarted.
    qint64 elapsed() const { return now() - start_; }

private:
    static qint64 now()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    }
    qint64 start_ = 0;
};

} // namespace TestSupport
