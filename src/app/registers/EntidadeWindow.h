#pragma once

#include "app/registers/RegisterWindow.h"
#include "registers/EntityRegister.h"

#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

// The court codes of the entities (TABEMPRESA): "Entidades" of the configuration group, a child
// window of the main window. The organ is chosen from the municipality's organs of
// TIPO_ORGAO.XML; without that file the window refuses to open.
class EntidadeWindow : public RegisterWindow
{
    Q_OBJECT
public:
    EntidadeWindow(AppContext &context, QWidget *parent = nullptr);

    // Chooses the organ at an entry of the organ list, as the person does.
    void chooseOrgan(int entry);

    QComboBox *organCombo() const { return m_organ; }
    QLabel *typeLabel() const { return m_typeLabel; }
    QLineEdit *field(const QString &column) const;
    QComboBox *balanceKindCombo() const { return m_tipoTce2; }
    // True when the organ file was missing and the window closed itself.
    bool refused() const { return m_refused; }

protected:
    void showEvent(QShowEvent *event) override;

    void loadRows() override;
    std::optional<QVariant> store(int row) override;
    void rowShown(int row) override;
    void prepareChange(int row) override;
    void stored(const QVariant &key) override;
    QWidget *firstField() const override;

private:
    void start();
    void showOrgan(int row);
    void closeSelf();
    Entity entityAt(int row) const;

    AppContext &m_context;
    QList<EntityRegister::OrganChoice> m_choices;
    bool m_started = false;
    bool m_refused = false;

    QTabWidget *m_pages = nullptr;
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
};
