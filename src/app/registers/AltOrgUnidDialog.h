#pragma once

#include "app/registers/RegisterWindow.h"
#include "registers/OrganChangeRegister.h"

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// Changes of an entity's organ or budget unit during the year (TCEMS_ALT_ORGAO): "Alterar
// Orgão/Unidade" of the configuration group.
class AltOrgUnidDialog : public RegisterWindow
{
    Q_OBJECT
public:
    // Asks the person for an entity (by default the entity search window).
    using EntitySearch = std::function<std::optional<OrganChangeRegister::EntityInfo>()>;

    AltOrgUnidDialog(AppContext &context, QWidget *parent = nullptr);

    void setEntitySearch(EntitySearch search) { m_search = std::move(search); }

    // Leaving the entity field: looks the entity up (or asks for one) and shows it.
    void entityLeft();

    QLineEdit *field(OrganChangeRegister::Field field) const;
    QLineEdit *justificativaEdit() const { return m_justificativa; }
    QLabel *entityName() const { return m_nome; }

protected:
    void loadRows() override;
    std::optional<QVariant> store(int row) override;
    bool removeRow(int row) override;
    void rowShown(int row) override;
    void prepareInsert(int row) override;
    void modeChanged() override;

private:
    AppContext &m_context;
    EntitySearch m_search;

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
};
