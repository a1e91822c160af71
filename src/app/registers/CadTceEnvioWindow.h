#pragma once

#include "app/registers/RegisterWindow.h"
#include "registers/SubmissionRegister.h"

#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// "Controle de Envios ao TCE": the months of an entity delivered to the court (TCE_ENVIO). The
// entity is chosen above the grid, which lists its rows of every year; a new row takes the
// installation's year and this program's version, a changed row keeps its year and month and
// takes a new delivery date. "Imprimir" previews the report of every entity.
class CadTceEnvioWindow : public RegisterWindow
{
    Q_OBJECT
public:
    CadTceEnvioWindow(AppContext &context, QWidget *parent = nullptr);

    // Chooses an entity by code (the selector's work); false when it is not listed.
    bool chooseEntity(qint64 empresa);
    // The report's preview.
    void imprimir();
    // Leaving "Mês:": a month outside 1 to 12 is refused and emptied.
    void monthLeft();

    QComboBox *entityCombo() const { return m_entities; }
    QLineEdit *anoEdit() const { return m_ano; }
    QLineEdit *mesEdit() const { return m_mes; }
    QDateEdit *dataEdit() const { return m_data; }
    QLabel *entityName() const { return m_nome; }
    QLabel *status() const { return m_status; }
    QPushButton *imprimirButton() const { return m_imprimir; }

protected:
    void loadRows() override;
    std::optional<QVariant> store(int row) override;
    bool removeRow(int row) override;
    bool actionsAvailable() const override;
    void prepareInsert(int row) override;
    void rowShown(int row) override;
    void modeChanged() override;
    QWidget *firstField() const override;

private:
    qint64 chosenEntity() const;
    Submission submissionAt(int row) const;

    AppContext &m_context;
    std::optional<SubmissionRegister::Client> m_client;

    QComboBox *m_entities = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_imprimir = nullptr;
    QLineEdit *m_empresa = nullptr;
    QLabel *m_nome = nullptr;
    QLineEdit *m_ano = nullptr;
    QLineEdit *m_mes = nullptr;
    QDateEdit *m_data = nullptr;
};
