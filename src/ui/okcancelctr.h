#pragma once
// placeholder: the OK/Cancel strip's interface, until its own implementation lands.

#include <QWidget>

class newMRWBtn;

class OK_CancelCtr : public QWidget
{
    Q_OBJECT
public:
    explicit OK_CancelCtr(QWidget *parent = nullptr);
    ~OK_CancelCtr() override;

    newMRWBtn *myCancelBtn() const { return cancelBtn_; }
    newMRWBtn *myOKBtn() const { return okBtn_; }

    void positionMe(int left, int top, const QString &okCaption, const QString &cancelCaption);
    void setVisibles(bool okVisible, bool cancelVisible);
    bool Event_KeyDown(const QString &key);

signals:
    void OKClicked();
    void CancelClicked();

private:
    newMRWBtn *cancelBtn_ = nullptr;
    newMRWBtn *okBtn_ = nullptr;
};
