#pragma once
// Start-up of the tests of windows and controls (GUI library): besides what every test gets
// (testlib/coreenv.h: its own temporary home, data, config and runtime folders, offscreen), the
// program's App object runs its start-up and every modal prompt is answered through the
// scripted seam (an unexpected prompt is recorded and cancelled, never left waiting).

#include "app/modal.h"
#include "entry/app.h"
#include "testlib/coreenv.h"

#include <QList>
#include <QString>
#include <QtTest>
#include <functional>
#include <memory>

namespace TestSupport {

// Scripted answers for modal prompts. Install with a fresh Prompts object per test:
//   TestSupport::Prompts prompts;            // installs itself, removes itself when destroyed
//   prompts.push(answer);                    // answers the next question/dialog prompt
//   (notices and plain messages are acknowledged on their own and only recorded)
//   prompts.pushDialog([](QDialog *d){ ... }) // drives the next own modal window
//   ... prompts.seen() lists what was shown.
class Prompts
{
public:
    Prompts();
    ~Prompts();

    struct Seen {
        Modal::Kind kind;
        QString name, title, message, explanation, directory, filter;
        QStringList buttons;
        bool isStop = false;
        int safeButton = Modal::kCancelButton;   // question: what Escape and close answer
        Modal::Request request;                  // the request without its window and printer, to build the real box from
    };

    void push(const Modal::Answer &answer);
    void pushButton(int button);                 // question: 0 action, 1 cancel, 2 alternate
    void pushPath(const QString &path);          // file / folder dialogs
    void pushCancel();                           // any prompt: not accepted
    void pushEscape();                           // question closed with Escape or its close control
    void pushAccept();                           // print / page setup / notice / own dialogs
    void pushColor(const QColor &c);
    void pushDialog(std::function<void(QDialog *)> driver); // own modal window

    const QList<Seen> &seen() const { return seen_; }
    QStringList messages() const;                // message texts in order
    int unexpected() const { return unexpected_; } // prompts that found no scripted answer
    int pending() const { return int(answers_.size()); }
    void clear();

private:
    Modal::Answer handle(const Modal::Request &r);
    struct Scripted {
        Modal::Answer answer;
        std::function<void(QDialog *)> driver;
    };
    QList<Scripted> answers_;
    QList<Seen> seen_;
    int unexpected_ = 0;
};

// The handler installed when no Prompts object is active: records and cancels.
void installDefaultHandler();
int unexpectedPromptCount();

// Runs the test object, then says how many prompts appeared that no test expected.
int runTests(int argc, char **argv, QObject *testObject);

} // namespace TestSupport

// Use in place of QTEST_MAIN: isolated folders, the program's App object with its start-up run.
#define TOLVANE_TEST_MAIN(TestClass)                                          \
    int main(int argc, char **argv)                                           \
    {                                                                         \
        TestSupport::env();                                                   \
        App app(argc, argv);                                                  \
        app.Event_Open();                                                     \
        TestSupport::installDefaultHandler();                                 \
        TestClass tc;                                                         \
        return TestSupport::runTests(argc, argv, &tc);                        \
    }
