#pragma once

#include "registers/EntityRegister.h"

#include <QList>
#include <QWidget>

#include <optional>

class AppContext;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;

// The court codes of the entities (TABEMPRESA): "Entidades" of the configuration group, a child
// window of the main window. The organ is chosen from the municipality's organs of
// TIPO_ORGAO.XML; without that file the window refuses to open.
class EntidadeWindow : public QWidget
{
    Q_OBJECT
public:
    EntidadeWindow(AppContext &context, QWidget *parent = nullptr);

    void alterar();
    void confirmar();
    void fechar();
    // Chooses the organ at an entry of the organ list, as the person does.
    void chooseOrgan(int entry);

    QTableView *grid() const { return m_grid; }
    QComboBox *organCombo() const { return m_organ; }
    QLabel *typeLabel() const { return m_typeLabel; }
    QLineEdit *field(const QString &column) const;
    QComboBox *balanceKindCombo() const { return m_tipoTce2; }
    QPushButton *fecharButton() const { return m_fechar; }
    bool editing() const { return m_editing; }
    // True when the organ file was missing and the window closed itself.
    bool refused() const { return m_refused; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void start();
    void reload(qint64 keepEntity);
    void showEntity();
    void showOrgan();
    void setEditing(bool editing);
    void closeWindow();
    Entity entityFromFields() const;
    int currentEntity() const;

    AppContext &m_context;
    QList<Entity> m_entities;
    QList<EntityRegister::OrganChoice> m_choices;
    std::optional<Entity> m_edited; // the entity in edit state
    bool m_editing = false;
    bool m_started = false;
    bool m_refused = false;

    QStandardItemModel *m_model = nullptr;
    QTableView *m_grid = nullptr;
    QTabWidget *m_pages = nullptr;
    QWidget *m_fields = nullptr;
    QLineEdit *m_empresa = nullptr;
    QLineEdit *m_nome = nullptr;
    QLineEdit *m_cgc = nullptr;
    QLineEdit *m_endereco = nullptr;
    QLineEdit *m_bairro = nullptr;
    QLineEdit *m_cep = nullptr;
    QLineEdit *m_fone = nullptr;
    QLineEdit *m_fax = nullptr;
    QComboBox *m_organ = nullptr;
    QLabel *m_typeLabel = nullptr;
    QLineEdit *m_codUnid = nullptr;
    QLineEdit *m_codTce = nullptr;
    QComboBox *m_tipoTce2 = nullptr;
    QPushButton *m_alterar = nullptr;
    QPushButton *m_confirmar = nullptr;
    QPushButton *m_fechar = nullptr;
};
