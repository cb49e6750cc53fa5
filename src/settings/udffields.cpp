/*
 * Builds the editable value lists and name fields of the user-defined fields. Validators refuse
 * any input that would bring in "^" or TAB, or push a name past the byte limit. QLineEdit then
 * emits inputRejected, which goes to a RefusalBurst. The burst queues one report on the event loop
 * and drops further refusals until that report has returned. A value list's editor exists only
 * while editRow has it open, so the validator is attached by a delegate as each editor is created.
 */
#include "settings/udffields.h"

#include "settings/udfvalues.h"

#include <QHeaderView>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QValidator>

namespace {

// Accepts a value only without "^" and TAB: a key or a paste that would bring one in is refused.
class ValueValidator : public QValidator
{
public:
    using QValidator::QValidator;
    // Answering Invalid rather than Intermediate makes QLineEdit discard the keystroke or paste
    // whole and emit inputRejected.
    State validate(QString &input, int &) const override
    {
        return UDFValues::isAllowedValue(input) ? Acceptable : Invalid;
    }
};

class NameValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        return UDFValues::fitsName(input) ? Acceptable : Invalid;
    }
};

class ValueDelegate : public QStyledItemDelegate
{
public:
    explicit ValueDelegate(UDFValList *list) : QStyledItemDelegate(list), list_(list) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *w = QStyledItemDelegate::createEditor(parent, option, index);
        // Only a line-edit editor gets the validator; it is parented to the editor, so it is
        // destroyed along with it.
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            edit->setObjectName(QStringLiteral("valueEditor"));
            edit->setValidator(new ValueValidator(edit));
            QObject::connect(edit, &QLineEdit::inputRejected, list_, &UDFValList::refuseValue);
        }
        return w;
    }

private:
    UDFValList *list_;
};

} // namespace

void RefusalBurst::refuse(QObject *context, const std::function<void()> &report)
{
    // While a report is queued, or still running (a modal notice shown inside report keeps it
    // running), any further refusal is dropped, so a burst yields one report.
    if (pending_)
        return;
    pending_ = true;
    // Delivered once the key has been dealt with, so the notice does not cut into the typing.
    QMetaObject::invokeMethod(
        context,
        [this, context, report] {
            // refusals_ lives inside the context object, and report may destroy that object, so
            // the flag is cleared only when the context still exists afterwards.
            const QPointer<QObject> alive(context);
            report();
            if (alive)
                pending_ = false;
        },
        Qt::QueuedConnection);
}

UDFValList::UDFValList(int index, QWidget *parent) : QTreeWidget(parent), index_(index)
{
    setObjectName(QStringLiteral("UDFValList(%1)").arg(index));
    setAccessibleName(index == 0 ? QStringLiteral("Team values") : QStringLiteral("Values of field #%1").arg(index + 1));
    setColumnCount(1);
    setHeaderLabels({QStringLiteral("List Values")});
    header()->setSectionResizeMode(QHeaderView::Stretch);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(false);
    setSortingEnabled(false);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // With NoEditTriggers no click or key opens an editor; only editItem, called from editRow,
    // does.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setAcceptDrops(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new ValueDelegate(this));
}

QString UDFValList::rowText(int row) const
{
    const QTreeWidgetItem *item = topLevelItem(row);
    return item ? item->text(0) : QString();
}

void UDFValList::addRow(const QString &text)
{
    auto *item = new QTreeWidgetItem(QStringList{text});
    // ItemIsEditable is needed for editItem to open an editor on the row. Drag flags are left out,
    // matching the disabled drag and drop.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    addTopLevelItem(item);
}

void UDFValList::removeRow(int row)
{
    // takeTopLevelItem gives null for a row out of range, and deleting null does nothing, so such
    // a row is ignored.
    delete takeTopLevelItem(row);
}

int UDFValList::listIndex() const
{
    const QList<QTreeWidgetItem *> sel = selectedItems();
    // Under single selection at most one item is selected; its top-level index is the row.
    return sel.isEmpty() ? -1 : indexOfTopLevelItem(sel.first());
}

void UDFValList::setListIndex(int row)
{
    // A row out of range, such as -1, clears the selection instead of moving it.
    if (QTreeWidgetItem *item = topLevelItem(row))
        setCurrentItem(item);
    else
        clearSelection();
}

QStringList UDFValList::values() const
{
    QStringList out;
    for (int row = 0; row < rowCount(); ++row)
        out << rowText(row);
    return out;
}

void UDFValList::editRow(int row)
{
    QTreeWidgetItem *item = topLevelItem(row);
    if (!item)
        return;
    scrollToItem(item);
    editItem(item, 0);
}

QLineEdit *UDFValList::openEditor() const
{
    // indexWidget also returns an editor opened by editItem, so scanning every row's cell finds
    // whichever editor is open.
    for (int row = 0; row < rowCount(); ++row)
        if (auto *edit = qobject_cast<QLineEdit *>(indexWidget(model()->index(row, 0))))
            return edit;
    return nullptr;
}

void UDFValList::refuseValue()
{
    refusals_.refuse(this, [this] { emit valueRefused(); });
}

void UDFValList::finishEditing()
{
    // commitData stores the editor's text into the item through the delegate before closeEditor
    // destroys the editor. Closing alone would lose the typing. NoHint opens no editor on another
    // row.
    if (QLineEdit *edit = openEditor()) {
        commitData(edit);
        closeEditor(edit, QAbstractItemDelegate::NoHint);
    }
}

UDFLblFld::UDFLblFld(int index, QWidget *parent) : QLineEdit(parent), index_(index)
{
    setObjectName(QStringLiteral("UDFLblFld(%1)").arg(index));
    // Index 0 names field #2, so the accessible number is the index plus 2.
    setAccessibleName(QStringLiteral("Name of field #%1").arg(index + 2));
    setValidator(new NameValidator(this));
    // Every refused key within one burst produces a single nameRefused.
    connect(this, &QLineEdit::inputRejected, this,
            [this] { refusals_.refuse(this, [this] { emit nameRefused(); }); });
}
