#pragma once

#include <QDialog>

class AppContext;
class QTableWidget;

// The search of a fund-source group ("FONGRUPO") or especificação ("FONCODIGO"), the latter
// limited to a criterion of allowed codes. A double click or "Confirmar" returns the chosen code.
class PesqFonteRecursoDialog : public QDialog
{
    Q_OBJECT
public:
    PesqFonteRecursoDialog(AppContext &context, const QString &kind, const QString &criterion,
                           QWidget *parent = nullptr);

    QTableWidget *grid() const { return m_grid; }
    // The code of the current row; empty when there is none.
    QString codigo() const;

private:
    QTableWidget *m_grid = nullptr;
};
