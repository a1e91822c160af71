#pragma once

#include "registers/FundSourceDetails.h"

#include <QDialog>

#include <optional>

class AppContext;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// The register of fund-source sub-details (VINCODIGO): the tree of details on the left, the
// record on the right, a locate box, and "Inserir", "Alterar", "Excluir", "Confirmar",
// "Cancelar", "Sair". The built-in pair 001/001 may change only what does not identify it.
class CadVinculoDialog : public QDialog
{
    Q_OBJECT
public:
    CadVinculoDialog(AppContext &context, QWidget *parent = nullptr);

    void inserir();
    void alterar();
    void excluir();
    // Checks and stores the record; true when stored (the window returns to browsing).
    bool confirmar();
    void cancelar();
    // Selects the first node the locate box's text finds.
    void locate(const QString &filter);
    // Shows a sub-detail of the tree.
    bool select(const QString &vingrupo, const QString &vincodigo);

    bool editing() const { return m_editing; }
    QTreeWidget *tree() const { return m_tree; }
    QLineEdit *grupoEdit() const { return m_grupo; }
    QLineEdit *codigoEdit() const { return m_codigo; }
    QLineEdit *nomeEdit() const { return m_nome; }
    QComboBox *tipoCombo() const { return m_tipo; }
    QComboBox *classeCombo() const { return m_classe; }
    QComboBox *filterKind() const { return m_filterKind; }

private:
    void reloadTree(const QString &vingrupo = {}, const QString &vincodigo = {});
    void show(const std::optional<FundSubDetail> &sub);
    void setEditing(bool editing, bool builtIn = false);
    void leaveGrupo();
    FundSubDetail typed() const;

    AppContext &m_context;
    bool m_editing = false;
    std::optional<std::pair<QString, QString>> m_original; // key of the record being changed
    std::optional<FundSubDetail> m_current;
    QTreeWidget *m_tree = nullptr;
    QLineEdit *m_filter = nullptr;
    QComboBox *m_filterKind = nullptr;
    QLineEdit *m_grupo = nullptr;
    QPushButton *m_grupoButton = nullptr;
    QLineEdit *m_codigo = nullptr;
    QLineEdit *m_nome = nullptr;
    QComboBox *m_tipo = nullptr;
    QComboBox *m_classe = nullptr;
    QPlainTextEdit *m_detalhamento = nullptr;
    QLineEdit *m_empresa = nullptr;
    QPushButton *m_empresaButton = nullptr;
    QLineEdit *m_vinculoTce = nullptr;
    QPushButton *m_inserir = nullptr;
    QPushButton *m_alterar = nullptr;
    QPushButton *m_excluir = nullptr;
    QPushButton *m_confirmar = nullptr;
    QPushButton *m_cancelar = nullptr;
};

// The register of fund-source details (VINGRUPO): a grid of the details and the fields "Grupo"
// and "Nome". A double click on the grid returns the chosen detail to the caller.
class CadVingrupoDialog : public QDialog
{
    Q_OBJECT
public:
    CadVingrupoDialog(AppContext &context, QWidget *parent = nullptr);

    void inserir();
    void alterar();
    void excluir();
    bool confirmar();
    // The detail of the current row (or the one just stored).
    QString vingrupo() const;
    QLineEdit *grupoEdit() const { return m_grupo; }
    QLineEdit *nomeEdit() const { return m_nome; }

private:
    void reload(const QString &keep = {});
    void setEditing(bool editing);

    AppContext &m_context;
    bool m_editing = false;
    std::optional<QString> m_original;
    class QTableWidget *m_grid = nullptr;
    QLineEdit *m_grupo = nullptr;
    QLineEdit *m_nome = nullptr;
    QPushButton *m_inserir = nullptr;
    QPushButton *m_alterar = nullptr;
    QPushButton *m_excluir = nullptr;
    QPushButton *m_confirmar = nullptr;
    QPushButton *m_cancelar = nullptr;
};
