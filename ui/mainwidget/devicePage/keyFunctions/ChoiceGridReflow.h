#pragma once

#include <QObject>
#include <QPoint>
#include <QVector>

class QAbstractScrollArea;
class QGridLayout;
class QWidget;

// Keeps the shown choices of a grid in as many columns as its room holds with every text whole:
// the form's columns while they fit, fewer when a language's texts are longer. The room is the
// grid's widget, or the scroll area that widget scrolls in; a change of its width, of the texts or
// of the sheet (arrange()) lays the grid out again.
class ChoiceGridReflow : public QObject
{
    Q_OBJECT

public:
    // Takes the grid's shown widgets, by rows and columns, as the design.
    ChoiceGridReflow(QGridLayout *grid, QObject *parent);

    // The grid holding `widget` in its parent's layouts; null for none.
    static QGridLayout *gridHolding(QWidget *widget);

    void arrange();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int room() const;

    QGridLayout *m_grid;
    QWidget *m_host;
    QAbstractScrollArea *m_scrollArea = nullptr;
    QWidget *m_watched;
    // The design: per form row, its widgets and their form places, left to right.
    QVector<QVector<QWidget *>> m_rows;
    QVector<QVector<QPoint>> m_formPlaces;
    int m_formColumns = 1;
    int m_columns = 1;
};
