#pragma once

#include "registers/FundSourceCorrection.h"

#include <QWidget>

#include <functional>
#include <optional>

class AppContext;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

// "Configurar Fonte de Recurso": the items whose fund source the court would reject, corrected
// in the grid (F2 the group, F3 the especificação, F4 the detail and sub-detail, each from its
// search window) and written back by "Confirmar" in one transaction. The list is built again at
// opening and after every "Confirmar"; a title click orders it, the search box filters it by
// category.
class ConfigFonteRecursoWindow : public QWidget
{
    Q_OBJECT
public:
    enum Column {
        ColTipo,
        ColCategoria,
        ColEmpresa,
        ColFicha,
        ColFonte,
        ColGrupo,
        ColEspecificacao,
        ColDetalhamento,
        ColSubDetalhamento,
        ColErro,
        ColumnCount
    };
    enum class Part { Grupo, Especificacao, Detalhamento };

    // Asks the person for the code of a wrong part: one code (group, especificação), or the
    // detail and the sub-detail; no value when the search was cancelled. The search windows by
    // default; tests put a chooser of their own.
    using Chooser = std::function<std::optional<QStringList>(Part, const FundSourceItem &)>;

    ConfigFonteRecursoWindow(AppContext &context, QWidget *parent = nullptr);

    // Builds the list again from the database.
    void rebuild();
    // Opens the search of `part` for the grid's current row, when that part is wrong.
    void choose(Part part);
    // Writes the corrections; true when they were written.
    bool confirmar();
    void setChooser(Chooser chooser) { m_chooser = std::move(chooser); }

    const QList<FundSourceItem> &items() const { return m_items; }
    QTableView *grid() const { return m_grid; }
    QStandardItemModel *model() const { return m_model; }
    QLineEdit *searchBox() const { return m_search; }
    QPushButton *confirmarButton() const { return m_confirmar; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fill();
    void paintRow(int row);
    // Index into m_items of the grid's current row; -1 when there is none.
    int currentItem() const;
    std::optional<QStringList> search(Part part, const FundSourceItem &item);

    AppContext &m_context;
    QList<FundSourceItem> m_items;
    Chooser m_chooser;
    QStandardItemModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    QTableView *m_grid = nullptr;
    QLineEdit *m_search = nullptr;
    QPushButton *m_confirmar = nullptr;
};
