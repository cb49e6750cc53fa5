#pragma once
// The tee-colour picker: nine named tee colours as swatches and a tenth swatch that opens the
// system colour picker. Shown modally by getSelColor, which returns the colour chosen.

#include "ui/pressable.h"

#include <QDialog>
#include <QPointer>
#include <QVariant>

class SelectColorScrn;

// One swatch of the picker; the window tells them apart by their index. Named by its colour
// ("Red") or, for the tenth, by its caption "Select Color".
class selColorCnv : public Pressable
{
    Q_OBJECT
public:
    selColorCnv(int index, SelectColorScrn *owner);
    int index() const { return index_; }
    QString caption() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyDown() override;
    void keyUp() override;

private:
    int index_;
    SelectColorScrn *owner_;
};

class SelectColorScrn : public QDialog
{
    Q_OBJECT
public:
    // The picker that is open, or a new one.
    static SelectColorScrn *instance();

    // Shows the picker modally and returns the chosen colour as a QVariant holding a QColor:
    // a swatch's colour, or the colour accepted in the system picker. When the showing ends
    // without a choice (Escape, the window's close control, the system colour picker
    // cancelled) the result is a null QVariant: the caller keeps the tee's colour as it was.
    QVariant getSelColor();

    QVariant curSelColor;   // the colour chosen during the current showing

    // Swatch handlers (called by the swatches with themselves as sender).
    void selColorCnv_Paint(selColorCnv *sender, QPainter &g);
    bool selColorCnv_MouseDown(selColorCnv *sender, int x, int y);
    void selColorCnv_MouseUp(selColorCnv *sender, int x, int y);

    selColorCnv *swatch(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override; // Event_Paint
    void keyPressEvent(QKeyEvent *event) override;

private:
    explicit SelectColorScrn(QWidget *parent = nullptr);
    static QPointer<SelectColorScrn> &openInstance();
    QList<selColorCnv *> swatches_;
};
