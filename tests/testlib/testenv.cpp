/*
 * Answers modal prompts for tests through Modal's handler seam. With no Prompts object, the
 * default handler acknowledges notices and messages and cancels everything else, counting it in a
 * run-wide tally that runTests reports at the end. A Prompts object installs itself when built,
 * records every request and hands out its queued answers in order to questions and dialogs; its
 * destructor restores the default handler only when it is still the active one.
 */
#include "testlib/testenv.h"

#include <QDialog>
#include <QDir>
#include <cstdlib>

namespace TestSupport {

namespace {
// Prompts the default handler met that asked for an answer, over the whole test run;
// Prompts::clear does not reset it.
int g_unexpected = 0;
// The Prompts object whose handler is installed, or null.
Prompts *g_active = nullptr;

// Questions are dismissed (as Escape does), so they get their safe answer.
Modal::Answer cancelAnswer(const Modal::Request &r)
{
    Modal::Answer a;
    // Marked as dismissed and not accepted, the answer Escape would give.
    a.button = Modal::kDismissed;
    a.accepted = false;
    if (r.kind == Modal::Kind::Dialog)
        if (auto *d = qobject_cast<QDialog *>(r.widget))
            d->reject();
    return a;
}

Modal::Answer defaultHandler(const Modal::Request &r)
{
    // Notices and plain messages only inform; anything asking for an answer is unexpected.
    if (r.kind != Modal::Kind::Notice && r.kind != Modal::Kind::Message) {
        // Counted here and reported by runTests, but not a test failure by itself.
        ++g_unexpected;
        qWarning("Unexpected modal prompt (%d): %s %s", int(r.kind), qPrintable(r.name),
                 qPrintable(r.message));
    }
    return cancelAnswer(r);
}
} // namespace

void installDefaultHandler() { Modal::setHandler(defaultHandler); }
int unexpectedPromptCount() { return g_unexpected; }

Prompts::Prompts()
{
    g_active = this;
    Modal::setHandler([this](const Modal::Request &r) { return handle(r); });
}

Prompts::~Prompts()
{
    // Only the active object restores the default, so destroying an older Prompts does not remove
    // a newer one's handler.
    if (g_active == this) {
        g_active = nullptr;
        installDefaultHandler();
    }
}

void Prompts::push(const Modal::Answer &answer) { answers_.append({answer, {}}); }

void Prompts::pushButton(int button)
{
    Modal::Answer a;
    a.button = button;
    // Only button 0, the action, counts as accepted: pushButton(2) gives button 2, not accepted.
    a.accepted = button == 0;
    push(a);
}

void Prompts::pushPath(const QString &path)
{
    Modal::Answer a;
    a.accepted = true;
    a.button = 0;
    a.path = path;
    push(a);
}

void Prompts::pushCancel()
{
    Modal::Answer a;
    a.accepted = false;
    a.button = 1;
    push(a);
}

void Prompts::pushEscape()
{
    Modal::Answer a;
    a.accepted = false;
    a.button = Modal::kDismissed;
    push(a);
}

void Prompts::pushAccept()
{
    Modal::Answer a;
    a.accepted = true;
    a.button = 0;
    push(a);
}

void Prompts::pushColor(const QColor &c)
{
    Modal::Answer a;
    a.accepted = true;
    a.button = 0;
    a.color = c;
    push(a);
}

void Prompts::pushDialog(std::function<void(QDialog *)> driver)
{
    Modal::Answer a;
    a.accepted = true;
    // The answer's button stays at its default; the driver is what works the dialog.
    answers_.append({a, std::move(driver)});
}

QStringList Prompts::messages() const
{
    QStringList out;
    for (const Seen &s : seen_)
        out << s.message;
    return out;
}

void Prompts::clear()
{
    answers_.clear();
    seen_.clear();
    unexpected_ = 0;
}

Modal::Answer Prompts::handle(const Modal::Request &r)
{
    Seen s;
    s.kind = r.kind;
    s.name = r.name;
    s.title = r.title;
    s.message = r.message;
    s.explanation = r.explanation;
    s.directory = r.directory;
    s.filter = r.filter;
    s.buttons = r.buttons;
    s.isStop = r.isStop;
    s.safeButton = r.safeButton;
    s.request = r;
    s.request.parent = s.request.widget = nullptr;   // may be gone by the time a test reads it
    s.request.printer = nullptr;
    seen_.append(s);

    // Notices and plain messages only inform: they are acknowledged without using up an answer.
    if (r.kind == Modal::Kind::Notice || r.kind == Modal::Kind::Message) {
        Modal::Answer a;
        a.accepted = true;
        a.button = 0;
        return a;
    }
    // With nothing queued the prompt is counted on this object, not in the run-wide tally, and
    // cancelled.
    if (answers_.isEmpty()) {
        ++unexpected_;
        qWarning("Unscripted modal prompt (%d): %s %s", int(r.kind), qPrintable(r.name),
                 qPrintable(r.message));
        return cancelAnswer(r);
    }
    // Answers are used strictly in the order they were pushed, whatever kind of prompt comes.
    Scripted next = answers_.takeFirst();
    if (r.kind == Modal::Kind::Dialog) {
        auto *d = qobject_cast<QDialog *>(r.widget);
        // A driver, when given, decides what happens to the dialog; without one the dialog is
        // accepted or rejected as the answer says.
        if (next.driver && d)
            next.driver(d);
        else if (d)
            next.answer.accepted ? d->accept() : d->reject();
    }
    return next.answer;
}

int runTests(int argc, char **argv, QObject *testObject)
{
    const int rc = QTest::qExec(testObject, argc, argv);
    // The test run's own return code is kept; unexpected prompts only add a warning.
    if (g_unexpected > 0)
        qWarning("%d modal prompt(s) appeared that no test expected", g_unexpected);
    return rc;
}

} // namespace TestSupport
