#pragma once

#include "registers/FundSourceDetails.h"

#include <QDialog>

class AppContext;
class QCheckBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

// The search of a fund-source detail and sub-detail, as a tree of details. In the correction of
// the sources (Correction) it takes a criterion of allowed details, a search text, the
// "only in use" box and "Incluir"; for the reports (Reports, "Pesquisa de Vínculos") it shows
// every sub-detail. A double click, Enter or "Confirmar"/"Ok" returns the chosen pair.
class PesqVinculoDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Use { Correction, Reports };

    PesqVinculoDialog(AppContext &context, Use use, const QString &criterion = {},
                      QWidget *parent = nullptr);

    // Builds the tree again from the search text, the box and the criterion.
    void reload();
    // Chooses the current node (a detail's first sub-detail for a detail); false, with the
    // message, when no node is chosen.
    bool choose();

    QString vingrupo() const { return m_vingrupo; }
    QString vincodigo() const { return m_vincodigo; }
    QTreeWidget *tree() const { return m_tree; }
    QLineEdit *searchText() const { return m_search; }
    QCheckBox *onlyInUse() const { return m_onlyInUse; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    AppContext &m_context;
    Use m_use;
    QString m_criterion;
    QString m_vingrupo;
    QString m_vincodigo;
    QLineEdit *m_search = nullptr;
    QCheckBox *m_onlyInUse = nullptr;
    QTreeWidget *m_tree = nullptr;
};

// Fills a tree widget with detail branches (bold white on dark, expanded); each sub-detail node
// keeps its detail and sub-detail in Qt::UserRole and Qt::UserRole + 1.
void fillDetailTree(QTreeWidget *tree, const QList<FundSourceDetails::TreeNode> &nodes);
