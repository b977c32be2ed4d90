// Draws the cells of a StringGrid (and, for the frozen caption row, its header) from the model's
// texts and styles, and handles the in-cell editor and the check-box cells. The cell that has the
// keyboard (the grid's current cell while the grid or its editor has the focus) is ringed in the
// highlight colour, so that it shows also where no selection is drawn.
#pragma once

#include <QStyledItemDelegate>

class StringGridModel;

class StringGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    StringGridDelegate(const StringGridModel *model, QObject *parent = nullptr);

    void setShowSelection(bool show) { m_showSelection = show; }
    bool showSelection() const { return m_showSelection; }

    // Paints cell (col, row) into rect with the widget's font as the base font.
    void paintCell(QPainter *painter, const QRect &rect, int col, int row, bool selected,
                   const QWidget *widget) const;
    QFont cellFont(int col, int row, const QFont &base) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    // Inside the focus ring, which stays in sight around it.
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

signals:
    // Every change the user makes to the text in the in-cell editor.
    void editTextChanged(int col, int row, const QString &text);

private:
    QRect checkBoxRect(const QRect &cellRect, int col, int row, const QWidget *widget) const;

    const StringGridModel *m_model;
    bool m_showSelection = true;
};
