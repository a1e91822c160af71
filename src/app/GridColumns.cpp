/*
 * Fits table columns to their contents and to the grid's width, and formats cells the same way in
 * every locale. install() attaches a Fitter as a named child of the grid, replacing any earlier
 * one. The Fitter listens to the viewport's resizes and to its model's row and data signals, and
 * queues one fit per event-loop turn, so a burst of changes costs a single pass. fit() finds that
 * child by name and fits at once.
 */
#include "app/GridColumns.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QDateTime>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolTip>

namespace GridColumns {

namespace {

// The object name by which install() and fit() find a grid's Fitter among its direct children.
const char kFitterName[] = "sicomGridColumns";
constexpr int kMinimumStretchWidth = 80;

// Keeps one grid fitted: after its model's rows change and when its viewport is resized.
class Fitter : public QObject
{
public:
    // Parented to the grid, so it is deleted with it. Stretch-last-section is turned off because
    // the widths are set here; Interactive sections still let the person drag them.
    Fitter(QTableView *grid, QList<Stretch> stretch, int maxWidth, QList<int> trailing)
        : QObject(grid), m_grid(grid), m_stretch(std::move(stretch)), m_maxWidth(maxWidth),
          m_trailing(std::move(trailing))
    {
        setObjectName(QLatin1String(kFitterName));
        grid->viewport()->installEventFilter(this);
        grid->horizontalHeader()->setStretchLastSection(false);
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        watch(grid->model());
    }

    void fitNow()
    {
        // Clearing the flag first lets a direct fit() cancel a fit that is already queued.
        m_pending = false;
        QAbstractItemModel *model = m_grid->model();
        if (!model)
            return;
        // The grid may have been given another model since the last fit; the signals are moved to
        // the new one.
        if (model != m_model)
            watch(model);
        QHeaderView *header = m_grid->horizontalHeader();
        const int columns = model->columnCount();
        QList<int> widths(columns, 0);
        QList<int> stretchWeights(columns, 0);
        for (const Stretch &s : std::as_const(m_stretch))
            if (s.column >= 0 && s.column < columns && !m_grid->isColumnHidden(s.column))
                stretchWeights[s.column] = qMax(1, s.weight);
        int lastVisible = -1;
        int fixed = 0;
        int totalWeight = 0;
        for (int column = 0; column < columns; ++column) {
            if (m_grid->isColumnHidden(column))
                continue;
            lastVisible = column;
            const QAbstractItemView *view = m_grid; // the hint is public on the base class
            // The content width is the larger of the header title and the widest cell, capped at
            // maxWidth. fixed sums the widths of the non-stretch columns.
            const int content =
                qMax(header->sectionSizeHint(column), view->sizeHintForColumn(column));
            widths[column] = qMin(content, m_maxWidth);
            if (stretchWeights.at(column) > 0)
                totalWeight += stretchWeights.at(column);
            else
                fixed += widths.at(column);
        }
        if (lastVisible < 0)
            return;
        if (totalWeight == 0) {
            // The last column takes what is left, never less than its contents.
            stretchWeights[lastVisible] = 1;
            totalWeight = 1;
            fixed -= widths.at(lastVisible);
        }
        const int available = m_grid->viewport()->width();
        int left = available - fixed;
        // Example: viewport 600 and fixed 400 leave 200, which is under 45% (270). A visible
        // trailing column of 150 is then left out of the budget, giving the stretch columns 350,
        // while it keeps its own width and runs past the edge.
        if (!m_stretch.isEmpty() && left < available * 45 / 100) {
            // Too narrow: the trailing columns go past the right edge first.
            for (int column : std::as_const(m_trailing))
                if (column >= 0 && column < columns && !m_grid->isColumnHidden(column) &&
                    stretchWeights.at(column) == 0)
                    left += widths.at(column);
        }
        for (int column = 0; column < columns; ++column) {
            if (m_grid->isColumnHidden(column))
                continue;
            int width = widths.at(column);
            if (stretchWeights.at(column) > 0) {
                // Example: left 350 with weights 2 and 1 gives 233 and 116 pixels; integer
                // division may leave a pixel or two unused.
                const int share = left * stretchWeights.at(column) / totalWeight;
                // Stretch columns fill the grid; when it is too narrow they keep a readable
                // minimum (the full text stays in the cell's tool tip).
                width = qMax(share, kMinimumStretchWidth);
                // Only the last-column fallback also keeps its content width, so it never shrinks
                // below its text.
                if (m_stretch.isEmpty())
                    width = qMax(width, widths.at(column));
            }
            header->resizeSection(column, width);
        }
    }

    // While a fit is queued, further calls do nothing. The zero-delay timer runs the fit once
    // control returns to the event loop; it is tied to this object, so it is dropped if the fitter
    // is deleted first.
    void schedule()
    {
        if (m_pending)
            return;
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            if (m_pending)
                fitNow();
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_grid->viewport() && event->type() == QEvent::Resize)
            schedule();
        return false;
    }

private:
    // Disconnects every signal of the previous model from this fitter before listening to the new
    // one. m_model is a QPointer, so a deleted model reads as null and is skipped.
    void watch(QAbstractItemModel *model)
    {
        if (m_model)
            disconnect(m_model, nullptr, this, nullptr);
        m_model = model;
        if (!model)
            return;
        connect(model, &QAbstractItemModel::modelReset, this, &Fitter::schedule);
        connect(model, &QAbstractItemModel::rowsInserted, this, &Fitter::schedule);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &Fitter::schedule);
        connect(model, &QAbstractItemModel::layoutChanged, this, &Fitter::schedule);
        connect(model, &QAbstractItemModel::dataChanged, this, &Fitter::schedule);
    }

    QTableView *m_grid;
    QPointer<QAbstractItemModel> m_model;
    QList<Stretch> m_stretch;
    int m_maxWidth;
    QList<int> m_trailing;
    bool m_pending = false;
};

bool isWholeNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

} // namespace

QString displayText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    default:
        break;
    }
    if (isWholeNumber(value))
        return QString::number(value.toLongLong());
    return value.toString();
}

QString CellDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    // Floating-point values keep the base delegate's locale formatting; every other type ignores
    // the locale.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return QStyledItemDelegate::displayText(value, locale);
    return GridColumns::displayText(value);
}

bool CellDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                             const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event && event->type() == QEvent::ToolTip && index.isValid() &&
        !index.data(Qt::ToolTipRole).isValid()) {
        const QString text = displayText(index.data(Qt::DisplayRole), option.locale);
        // Eight pixels of slack cover the cell's margins. The tool tip appears only when the text
        // is wider than the cell, and a tool tip supplied by the model always wins.
        const int needed = option.fontMetrics.horizontalAdvance(text) + 8;
        if (!text.isEmpty() && needed > option.rect.width()) {
            QToolTip::showText(event->globalPos(), text, view);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void install(QTableView *grid, const QList<Stretch> &stretch, int maxWidth,
             const QList<int> &trailing)
{
    if (!grid)
        return;
    // Deleting the old fitter drops its signal connections and its event filter, so only one
    // fitter acts on a grid.
    if (auto *old =
            grid->findChild<QObject *>(QLatin1String(kFitterName), Qt::FindDirectChildrenOnly))
        delete old;
    auto *fitter = new Fitter(grid, stretch, maxWidth, trailing);
    fitter->schedule();
}

void fit(QTableView *grid)
{
    if (!grid)
        return;
    if (auto *fitter = static_cast<Fitter *>(
            grid->findChild<QObject *>(QLatin1String(kFitterName), Qt::FindDirectChildrenOnly)))
        fitter->fitNow();
}

} // namespace GridColumns
