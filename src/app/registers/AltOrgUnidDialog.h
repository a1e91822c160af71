#pragma once

#include "registers/OrganChangeRegister.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <optional>

class AppContext;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

// Changes of an entity's organ or budget unit during the year (TCEMS_ALT_ORGAO): "Alterar
// Orgão/Unidade" of the configuration group.
class AltOrgUnidDialog : public QDialog
{
    Q_OBJECT
public:
    // Asks the person for an entity (by default the entity search window).
    using EntitySearch = std::function<std::optional<OrganChangeRegister::EntityInfo>()>;

    AltOrgUnidDialog(AppContext &context, QWidget *parent = nullptr);

    void setEntitySearch(EntitySearch search) { m_search = std::move(search); }

    void incluir();
    void alterar();
    void excluir();
    void confirmar();
    void fechar();
    // Leaving the entity field: looks the entity up (or asks for one) and shows it.
    void entityLeft();

    QTableView *grid() const { return m_grid; }
    QLineEdit *field(OrganChangeRegister::Field field) const;
    QLineEdit *justificativaEdit() const { return m_justificativa; }
    QLabel *entityName() const { return m_nome; }
    QPushButton *fecharButton() const { return m_fechar; }
    bool editing() const { return m_mode != Mode::Browse; }

private:
    enum class Mode { Browse, Inserting, Changing };

    void reload(qint64 keepId);
    void showCurrent();
    void setMode(Mode mode);
    int currentChange() const;
    OrganChangeInput input() const;

    AppContext &m_context;
    EntitySearch m_search;
    QList<OrganChange> m_changes;
    Mode m_mode = Mode::Browse;
    qint64 m_editingId = 0;

    QStandardItemModel *m_model = nullptr;
    QTableView *m_grid = nullptr;
    QWidget *m_fields = nullptr;
    QLineEdit *m_empresa = nullptr;
    QPushButton *m_locEmpresa = nullptr;
    QLabel *m_nome = nullptr;
    QLineEdit *m_orgaoOri = nullptr;
    QLineEdit *m_unidOri = nullptr;
    QLineEdit *m_orgaoDest = nullptr;
    QLineEdit *m_unidDest = nullptr;
    QLineEdit *m_dataInicio = nullptr;
    QLineEdit *m_dataFim = nullptr;
    QLineEdit *m_justificativa = nullptr;
    QPushButton *m_incluir = nullptr;
    QPushButton *m_alterar = nullptr;
    QPushButton *m_excluir = nullptr;
    QPushButton *m_confirmar = nullptr;
    QPushButton *m_fechar = nullptr;
};
