#pragma once
// GroupingOptsScrn: the modal window "Grouping Options" (480 x 666) asked before every automatic
// grouping. Four boxes of radio buttons, the first of each chosen when the window opens:
//
//     std::optional<groupOptions> o = GroupingOptsScrn::getMyOptions(parent);   // none: Cancel
//
// "Set Options" (or Return) answers the chosen buttons' indexes; "Cancel" (or Escape) answers none.
// Nothing is remembered from one showing to the next.

#include "grouping/groupoptions.h"

#include <QDialog>
#include <array>
#include <optional>

class OK_CancelCtr;
class QGroupBox;
class QLabel;
class QRadioButton;

class GroupingOptsScrn : public QDialog
{
    Q_OBJECT
public:
    explicit GroupingOptsScrn(QWidget *parent = nullptr);

    static std::optional<groupOptions> getMyOptions(QWidget *parent = nullptr);

    QLabel *Label1() const { return label1_; }
    QGroupBox *GroupBox(int n) const { return boxes_.at(size_t(n - 1)); }   // 1 to 4
    QRadioButton *orderBtn(int i) const { return orderBtn_.at(size_t(i)); }
    QRadioButton *partnersBtn(int i) const { return partnersBtn_.at(size_t(i)); }
    QRadioButton *hdcpBtn(int i) const { return hdcpBtn_.at(size_t(i)); }
    QRadioButton *hndl3sBtn(int i) const { return hndl3sBtn_.at(size_t(i)); }
    OK_CancelCtr *OK_CancelCtr1() const { return okCancel_; }

    std::optional<groupOptions> myGrpOptions;   // the answer of the current showing

    void OK_CancelCtr1_OKClicked();
    void OK_CancelCtr1_CancelClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *label1_ = nullptr;
    std::array<QGroupBox *, 4> boxes_{};
    std::array<QRadioButton *, 2> orderBtn_{};
    std::array<QRadioButton *, 3> partnersBtn_{};
    std::array<QRadioButton *, 3> hdcpBtn_{};
    std::array<QRadioButton *, 3> hndl3sBtn_{};
    OK_CancelCtr *okCancel_ = nullptr;
};
