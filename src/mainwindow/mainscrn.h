#pragma once
// The hub window.

#include <QMainWindow>

class mainScrn : public QMainWindow
{
    Q_OBJECT
public:
    // The open main window, made (and shown) when none exists.
    static mainScrn *instance();
    static mainScrn *existing();

    explicit mainScrn(QWidget *parent = nullptr);
    ~mainScrn() override;
};
