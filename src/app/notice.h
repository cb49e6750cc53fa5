#pragma once
// What a class below the windows has to tell the user, handed back to the window that shows it
// (Globals2::gShowNotice in app/globals2gui.h). Nothing below the windows shows anything itself.

#include <QString>

struct Notice
{
    enum class Box {
        None,      // nothing to tell
        Stop,      // the notice box with the stop icon: message, explanation below
        Caution,   // the notice box with the caution icon
        Plain      // the plain message box: message only
    };
    Box box = Box::None;
    QString message;
    QString explanation;

    static Notice stop(const QString &message, const QString &explanation)
    {
        return Notice{Box::Stop, message, explanation};
    }
    static Notice caution(const QString &message, const QString &explanation)
    {
        return Notice{Box::Caution, message, explanation};
    }
    static Notice plain(const QString &text) { return Notice{Box::Plain, text, QString()}; }

    bool isSet() const { return box != Box::None; }
};

// Sets `*out` (when given) and answers false: `return refuse(problem, Notice::stop(...));`.
inline bool refuse(Notice *out, const Notice &notice)
{
    if (out)
        *out = notice;
    return false;
}
