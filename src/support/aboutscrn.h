#pragma once
// The About window: the logo and the About picture side by side, the version with its build
// number and the copyright under them, the credits at the bottom. A click on the window or on
// the credits closes it (on the release). There is never more than one.

#include <QDialog>
#include <functional>

class QLabel;
class QTextEdit;

// A canvas that draws one picture stretched over its whole surface (the aspect ratio is not
// kept); while the picture is missing it draws nothing.
class PictureCanvas : public QWidget
{
public:
    PictureCanvas(QWidget *parent, std::function<const QPixmap *()> picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<const QPixmap *()> picture_;
};

class AboutScrn : public QDialog
{
    Q_OBJECT
public:
    static AboutScrn *instance();   // the open window, or a new one
    explicit AboutScrn(QWidget *parent = nullptr);
    ~AboutScrn() override;

    QWidget *logoCnv = nullptr;
    QTextEdit *TextArea1 = nullptr;
    QWidget *Canvas1 = nullptr;
    QLabel *versLbl = nullptr;

    // "Version: 2.1.0(4)", a line end and the copyright notice.
    static QString versionText(const QString &version, int nonReleaseVersion);
    static QString creditsText();

    void versLbl_Open();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
