#pragma once
// The OK/Cancel strip: a Cancel button at the left end and an OK button at the right end.
// The host places it with `positionMe` and reacts to `OKClicked` and `CancelClicked`, which
// come for a click on either button and for Return/Enter (OK, while it is shown) and Escape
// (Cancel) typed anywhere in the host window that the focused control does not use itself.

#include <QPointer>
#include <QWidget>

class newMRWBtn;
class QKeyEvent;

class OK_CancelCtr : public QWidget
{
    Q_OBJECT
public:
    explicit OK_CancelCtr(QWidget *parent = nullptr);
    ~OK_CancelCtr() override;

    newMRWBtn *myCancelBtn() const { return cancelBtn_; }
    newMRWBtn *myOKBtn() const { return okBtn_; }

    // Moves the strip to (left, top) in its host, puts the OK button at the right end with the
    // default face and the Cancel button at the left end; an empty Cancel caption hides Cancel.
    void positionMe(int left, int top, const QString &okCaption, const QString &cancelCaption);
    void setVisibles(bool okVisible, bool cancelVisible);

    // The strip's key handling: Return/Enter raise OKClicked (only while the OK button is shown),
    // Escape raises CancelClicked; returns whether the key was handled. `key` is the typed
    // character (see gKeyText).
    bool Event_KeyDown(const QString &key);

signals:
    void OKClicked();
    void CancelClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void myCancelBtn_MouseUp(int x, int y);
    void myCancelBtn_meClicked();
    void myOKBtn_MouseUp(int x, int y);
    void myOKBtn_meClicked();
    void watchWindow();

    newMRWBtn *cancelBtn_ = nullptr;
    newMRWBtn *okBtn_ = nullptr;
    QPointer<QWidget> watched_;
};
