#pragma once

#include "data/DataPacket.h"
#include "registers/OrganFile.h"

#include <QDialog>

#include <optional>

class AppContext;
class QComboBox;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

// The municipality of the installation and the court's organs of that municipality
// (TIPO_ORGAO.XML): "Municipio/Orgão" of the configuration group. The municipality is chosen
// once; the organs are imported from the court's list and kept by hand.
class MunicipioDialog : public QDialog
{
    Q_OBJECT
public:
    MunicipioDialog(AppContext &context, QWidget *parent = nullptr);

    // The buttons' work, also reachable by tests.
    void incluir();
    void alterar();
    void excluir();
    void confirmar();
    void fechar();

    QComboBox *municipios() const { return m_municipios; }
    QTableView *grid() const { return m_grid; }
    QLineEdit *codOrgaoEdit() const { return m_codOrgao; }
    QLineEdit *orgaoEdit() const { return m_orgao; }
    QComboBox *tipoCombo() const { return m_tipo; }
    QPushButton *confirmarButton() const { return m_confirmar; }
    QPushButton *fecharButton() const { return m_fechar; }
    bool editing() const { return m_mode != Mode::Browse; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    enum class Mode { Browse, Inserting, Changing };

    void start();
    void municipioChosen(int index);
    void prepareOrganFile();
    void fillGrid();
    void showCurrent();
    void setMode(Mode mode);
    int currentFileRow() const;

    AppContext &m_context;
    DataPacket m_reference;
    std::optional<OrganFile> m_file;
    std::optional<qint64> m_codMunic;
    Mode m_mode = Mode::Browse;
    int m_editingRow = -1;
    bool m_started = false;
    bool m_choosing = false;

    QComboBox *m_municipios = nullptr;
    QStandardItemModel *m_model = nullptr;
    QTableView *m_grid = nullptr;
    QWidget *m_fields = nullptr;
    QLineEdit *m_codMunicipio = nullptr;
    QLineEdit *m_municipio = nullptr;
    QLineEdit *m_codOrgao = nullptr;
    QLineEdit *m_orgao = nullptr;
    QComboBox *m_tipo = nullptr;
    QPushButton *m_incluir = nullptr;
    QPushButton *m_alterar = nullptr;
    QPushButton *m_excluir = nullptr;
    QPushButton *m_confirmar = nullptr;
    QPushButton *m_fechar = nullptr;
};
