#include "app/registers/MunicipioDialog.h"

#include "app/AppContext.h"
#include "app/WindowUtils.h"
#include "app/registers/RegisterWidgets.h"
#include "common/SicomError.h"
#include "data/Interaction.h"
#include "registers/MunicipalityRegister.h"
#include "registers/OrganTypes.h"
#include "registers/RegisterMessages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using Kind = Interaction::MessageKind;

const QString kFields[] = {QStringLiteral("CodMunicipio"), QStringLiteral("Municipio"),
                           QStringLiteral("CodOrgao"),     QStringLiteral("Orgao"),
                           QStringLiteral("CodTipoOrgao"), QStringLiteral("TipoOrgao")};

} // namespace

MunicipioDialog::MunicipioDialog(AppContext &context, QWidget *parent)
    : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("TFrmMunicipio"));
    setWindowTitle(RegisterMessages::kMunicipioCaption);
    resize(820, 560);

    m_municipios = new QComboBox(this);
    m_municipios->setObjectName(QStringLiteral("CbMunicipio"));
    connect(m_municipios, &QComboBox::activated, this, &MunicipioDialog::municipioChosen);

    m_model = new QStandardItemModel(0, 6, this);
    m_model->setHorizontalHeaderLabels(
        {QStringLiteral("Cód. Munic."), QStringLiteral("Municipio"), QStringLiteral("Cód. Orgão"),
         QStringLiteral("Orgão"), QStringLiteral("Cód. Tipo"), QStringLiteral("Tipo de Orgão")});
    m_grid = RegisterWidgets::makeGrid(m_model, this);
    connect(m_grid, &QTableView::doubleClicked, this, [this] {
        if (m_mode == Mode::Browse)
            alterar();
    });

    m_fields = new QWidget(this);
    auto *form = new QFormLayout(m_fields);
    m_codMunicipio = new QLineEdit(m_fields);
    m_municipio = new QLineEdit(m_fields);
    m_codOrgao = new QLineEdit(m_fields);
    m_codOrgao->setValidator(new QIntValidator(0, 999999999, m_codOrgao));
    m_orgao = new QLineEdit(m_fields);
    m_orgao->setMaxLength(250);
    RegisterWidgets::makeUpperCase(m_orgao);
    m_tipo = new QComboBox(m_fields);
    m_tipo->addItems(OrganTypes::entries());
    form->addRow(QStringLiteral("Código do Municipio"), m_codMunicipio);
    form->addRow(QStringLiteral("Municipio"), m_municipio);
    form->addRow(QStringLiteral("Código do Orgão"), m_codOrgao);
    form->addRow(QStringLiteral("Descrição do Orgão"), m_orgao);
    form->addRow(QStringLiteral("Tipo de Orgão"), m_tipo);

    auto *buttons = new QHBoxLayout;
    m_incluir = RegisterWidgets::addButton(buttons, QStringLiteral("&Incluir"), this,
                                           [this] { incluir(); });
    m_alterar = RegisterWidgets::addButton(buttons, QStringLiteral("&Alterar"), this,
                                           [this] { alterar(); });
    m_excluir = RegisterWidgets::addButton(buttons, QStringLiteral("&Excluir"), this,
                                           [this] { excluir(); });
    m_confirmar = RegisterWidgets::addButton(buttons, QStringLiteral("&Confirmar"), this,
                                             [this] { confirmar(); });
    m_fechar =
        RegisterWidgets::addButton(buttons, QStringLiteral("&Fechar"), this, [this] { fechar(); });

    auto *layout = new QVBoxLayout(this);
    auto *top = new QFormLayout;
    top->addRow(QStringLiteral("Municipio"), m_municipios);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_fields);
    layout->addLayout(buttons);

    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (m_mode == Mode::Browse)
            showCurrent();
    });
    setMode(Mode::Browse);
}

void MunicipioDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_started) {
        m_started = true;
        start();
    }
}

void MunicipioDialog::start()
{
    const bool ok = m_context.errors().guard([this] {
        m_reference =
            OrganFile::loadReference(m_context.settings().CaminhoDB(QStringLiteral("TD")));
        m_codMunic = MunicipalityRegister::codMunic(m_context.database());
        return true;
    });
    if (!ok)
        return;
    int chosen = -1;
    m_municipios->clear();
    for (const OrganFile::Municipality &municipality : OrganFile::municipalities(m_reference)) {
        m_municipios->addItem(municipality.entry());
        if (m_codMunic && chosen < 0 && municipality.code.trimmed() == QString::number(*m_codMunic))
            chosen = m_municipios->count() - 1;
    }
    setMode(Mode::Browse);
    m_municipios->setCurrentIndex(chosen);
    if (!m_codMunic) {
        m_context.interaction().showMessage(RegisterMessages::kEscolhaMunicipio,
                                            RegisterMessages::kAtencao, Kind::Warning);
        m_municipios->setEnabled(true);
        m_confirmar->setEnabled(false);
        return;
    }
    prepareOrganFile();
}

void MunicipioDialog::municipioChosen(int index)
{
    if (index < 0 || m_choosing)
        return;
    const auto [code, name] = OrganFile::splitMunicipalityEntry(m_municipios->itemText(index));
    bool ok = false;
    const qint64 number = code.toLongLong(&ok);
    try {
        if (!ok)
            throw SicomError(RegisterMessages::kCodMunicipioInvalido, code);
        MunicipalityRegister::setCodMunic(m_context.database(), number);
    } catch (const SicomError &error) {
        RegisterWidgets::showSaveError(m_context, RegisterMessages::kErroGravarMunicipio, error);
        return;
    }
    m_codMunic = number;
    setMode(Mode::Browse);
    m_choosing = true;
    m_municipios->setCurrentIndex(index);
    m_choosing = false;
    prepareOrganFile();
}

void MunicipioDialog::prepareOrganFile()
{
    if (!m_codMunic)
        return;
    m_context.errors().guard([this] {
        OrganFile file = OrganFile::open(m_context.settings().CaminhoDB(QStringLiteral("D")));
        file.prepare(*m_codMunic, m_reference);
        m_file = std::move(file);
        return true;
    });
    fillGrid();
}

void MunicipioDialog::fillGrid()
{
    m_model->removeRows(0, m_model->rowCount());
    if (!m_file || !m_codMunic)
        return;
    for (int index : m_file->rowsOf(*m_codMunic)) {
        const DataPacketRow &row = m_file->rows().at(index);
        QList<QStandardItem *> items;
        for (const QString &field : kFields) {
            auto *item = new QStandardItem;
            const QString text = row.value(field);
            bool number = false;
            const qint64 value = text.toLongLong(&number);
            item->setData(number ? QVariant(value) : QVariant(text), Qt::DisplayRole);
            items << item;
        }
        items.first()->setData(index, Qt::UserRole);
        m_model->appendRow(items);
    }
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
    showCurrent();
}

int MunicipioDialog::currentFileRow() const
{
    return RegisterWidgets::currentKey(m_grid);
}

void MunicipioDialog::showCurrent()
{
    const int index = currentFileRow();
    if (!m_file || index < 0 || index >= m_file->rows().size()) {
        for (QLineEdit *edit : {m_codMunicipio, m_municipio, m_codOrgao, m_orgao})
            edit->clear();
        m_tipo->setCurrentIndex(-1);
        return;
    }
    const DataPacketRow &row = m_file->rows().at(index);
    m_codMunicipio->setText(row.value(QStringLiteral("CodMunicipio")));
    m_municipio->setText(row.value(QStringLiteral("Municipio")));
    m_codOrgao->setText(row.value(QStringLiteral("CodOrgao")));
    m_orgao->setText(row.value(QStringLiteral("Orgao")));
    m_tipo->setCurrentIndex(OrganTypes::listPosition(row.integer(QStringLiteral("CodTipoOrgao"))) -
                            1);
}

void MunicipioDialog::setMode(Mode mode)
{
    m_mode = mode;
    const bool browse = mode == Mode::Browse;
    if (browse)
        WindowUtils::Desabilita(m_fields);
    else
        WindowUtils::Abilita(m_fields);
    // The municipality fields are never typed: they come from the chosen municipality.
    m_codMunicipio->setEnabled(false);
    m_municipio->setEnabled(false);
    m_municipios->setEnabled(false);
    m_grid->setEnabled(browse);
    m_incluir->setEnabled(browse && m_file.has_value());
    m_alterar->setEnabled(browse && m_file.has_value());
    m_excluir->setEnabled(browse && m_file.has_value());
    m_confirmar->setEnabled(!browse);
    m_fechar->setText(browse ? QStringLiteral("&Fechar") : QStringLiteral("Cancela&r"));
}

void MunicipioDialog::incluir()
{
    if (!m_file || !m_codMunic)
        return;
    setMode(Mode::Inserting);
    m_editingRow = -1;
    const auto [code, name] = OrganFile::splitMunicipalityEntry(m_municipios->currentText());
    m_codMunicipio->setText(QString::number(*m_codMunic));
    m_municipio->setText(name);
    m_codOrgao->clear();
    m_orgao->clear();
    m_tipo->setCurrentIndex(-1);
    m_codOrgao->setFocus();
}

void MunicipioDialog::alterar()
{
    const int index = currentFileRow();
    if (!m_file || index < 0) {
        m_context.interaction().showMessage(RegisterMessages::kNaoExistemParaAlterar,
                                            RegisterMessages::kInformacao, Kind::Information);
        return;
    }
    showCurrent();
    setMode(Mode::Changing);
    m_editingRow = index;
    m_codOrgao->setFocus();
}

void MunicipioDialog::confirmar()
{
    if (m_mode == Mode::Browse || !m_file)
        return;
    const OrganInput input{m_codMunicipio->text(), m_municipio->text(), m_codOrgao->text(),
                           m_orgao->text(),
                           m_tipo->currentIndex() < 0 ? QString() : m_tipo->currentText()};
    const int editing = m_mode == Mode::Changing ? m_editingRow : -1;
    const QString problem = m_file->check(input, editing);
    if (!problem.isEmpty()) {
        m_context.interaction().showMessage(problem, RegisterMessages::kAtencao, Kind::Warning);
        return;
    }
    int stored = -1;
    const bool ok = m_context.errors().guard([&] {
        stored = m_file->store(input, editing);
        return true;
    });
    if (!ok)
        return; // the row stays in the fields to be confirmed again
    setMode(Mode::Browse);
    fillGrid();
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->index(row, 0).data(Qt::UserRole).toInt() == stored)
            m_grid->setCurrentIndex(m_model->index(row, 0));
    m_context.interaction().showMessage(RegisterMessages::kRegistroGravado,
                                        RegisterMessages::kInformacao, Kind::Information);
}

void MunicipioDialog::excluir()
{
    const int index = currentFileRow();
    if (!m_file || index < 0) {
        m_context.interaction().showMessage(RegisterMessages::kNaoHaParaExcluir,
                                            RegisterMessages::kAtencao, Kind::Warning);
        return;
    }
    Interaction::Question question;
    question.text = RegisterMessages::kDesejaExcluir;
    question.title = RegisterMessages::kAtencao;
    if (!m_context.interaction().ask(question))
        return;
    const bool ok = m_context.errors().guard([&] {
        m_file->remove(index);
        return true;
    });
    fillGrid();
    if (ok)
        m_context.interaction().showMessage(RegisterMessages::kRegistroExcluido,
                                            RegisterMessages::kInformacao, Kind::Information);
}

void MunicipioDialog::fechar()
{
    if (m_mode != Mode::Browse) {
        setMode(Mode::Browse);
        showCurrent();
        return;
    }
    reject();
}
