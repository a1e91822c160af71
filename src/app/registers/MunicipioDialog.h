#pragma once

#include "app/registers/RegisterWindow.h"
#include "data/DataPacket.h"
#include "registers/OrganFile.h"

#include <optional>

class QComboBox;
class QLineEdit;

// The municipality of the installation and the court's organs of that municipality
// (TIPO_ORGAO.XML): "Municipio/Orgão" of the configuration group. The municipality is chosen
// once; the organs are imported from the court's list and kept by hand.
class MunicipioDialog : public RegisterWindow
{
    Q_OBJECT
public:
    MunicipioDialog(AppContext &context, QWidget *parent = nullptr);

    QComboBox *municipios() const { return m_municipios; }
    QLineEdit *codOrgaoEdit() const { return m_codOrgao; }
    QLineEdit *orgaoEdit() const { return m_orgao; }
    QComboBox *tipoCombo() const { return m_tipo; }

protected:
    void showEvent(QShowEvent *event) override;

    void loadRows() override;
    std::optional<QVariant> store(int row) override;
    bool removeRow(int row) override;
    bool actionsAvailable() const override;
    void prepareInsert(int row) override;
    void stored(const QVariant &key) override;
    void modeChanged() override;

private:
    void start();
    void municipioChosen(int index);
    void prepareOrganFile();

    DataPacket m_reference;
    std::optional<OrganFile> m_file;
    std::optional<qint64> m_codMunic;
    bool m_started = false;
    bool m_choosing = false;

    QComboBox *m_municipios = nullptr;
    QLineEdit *m_codMunicipio = nullptr;
    QLineEdit *m_municipio = nullptr;
    QLineEdit *m_codOrgao = nullptr;
    QLineEdit *m_orgao = nullptr;
    QComboBox *m_tipo = nullptr;
};
