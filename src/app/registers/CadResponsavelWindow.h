#pragma once

#include "app/registers/RegisterWindow.h"
#include "registers/OrganChangeRegister.h"

#include <QHash>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The responsible persons of the entities (RESPONSAVEIS): "Responsáveis" of the configuration
// group, a modal window. On its first use it fills the table from the role columns of the entity
// table. Above the list, a search by one column ("Campo para Pesquisa:") as the person types,
// the number of rows found and the buttons that walk the list.
class CadResponsavelWindow : public RegisterWindow
{
    Q_OBJECT
public:
    // Asks the person for an entity (by default the entity search window).
    using EntitySearch = std::function<std::optional<OrganChangeRegister::EntityInfo>()>;

    CadResponsavelWindow(AppContext &context, QWidget *parent = nullptr);

    void setEntitySearch(EntitySearch search) { m_search = std::move(search); }

    // Leaving the entity field: shows the entity's name, or asks for an entity when there is
    // none with the typed code.
    void entityLeft();
    // Leaving the CPF field: eleven digits take the dotted form.
    void cpfLeft();
    // The list walk: first, previous, next and last row.
    void moveTo(int step);

    // The field of a column of RESPONSAVEIS (line edit or combo box).
    QWidget *field(const QString &column) const { return m_fields.value(column); }
    QLineEdit *searchEdit() const { return m_searchText; }
    QComboBox *searchField() const { return m_searchField; }
    QLabel *statusLabel() const { return m_status; }
    QLabel *entityName() const { return m_nomeEmpresa; }

    // Navigation moves.
    static constexpr int First = -2;
    static constexpr int Previous = -1;
    static constexpr int Next = 1;
    static constexpr int Last = 2;

protected:
    void loadRows() override;
    std::optional<QVariant> store(int row) override;
    bool removeRow(int row) override;
    void prepareInsert(int row) override;
    void prepareChange(int row) override;
    void rowShown(int row) override;
    void modeChanged() override;
    QWidget *firstField() const override;

private:
    void seed();
    void search();
    void showEntityName(const QVariant &empresa);

    AppContext &m_context;
    EntitySearch m_search;
    QHash<QString, QWidget *> m_fields;

    QLineEdit *m_searchText = nullptr;
    QComboBox *m_searchField = nullptr;
    QLabel *m_status = nullptr;
    QList<QPushButton *> m_walk;
    QLineEdit *m_empresa = nullptr;
    QPushButton *m_locEmpresa = nullptr;
    QLabel *m_nomeEmpresa = nullptr;
};
