/*
 * Edits the organs of one municipality in the organ file, as a RegisterWindow whose row keys are
 * indexes into the file's rows. On the first show, start reads the reference list from the "TD"
 * folder and the stored municipality code. Without a code the person picks a municipality, and
 * municipioChosen stores it. prepareOrganFile then opens the file in the "D" folder, prepares it
 * for that code and reloads. Until both file and code exist, actionsAvailable reports false and
 * loadRows adds nothing.
 */
#include "app/registers/MunicipioDialog.h"

#include "app/AppContext.h"
#include "app/registers/RegisterWidgets.h"
#include "common/SicomError.h"
#include "registers/MunicipalityRegister.h"
#include "registers/OrganTypes.h"
#include "registers/RegisterMessages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Kind = Interaction::MessageKind;

// Field names of the organ file's rows, read with DataPacketRow::value, and also the grid's column
// names.
const QString kCodMunicipio = QStringLiteral("CodMunicipio");
const QString kMunicipio = QStringLiteral("Municipio");
const QString kCodOrgao = QStringLiteral("CodOrgao");
const QString kOrgao = QStringLiteral("Orgao");
const QString kCodTipoOrgao = QStringLiteral("CodTipoOrgao");
const QString kTipoOrgao = QStringLiteral("TipoOrgao");

// A value of the organ file as the grid shows it: whole numbers as numbers (they sort so).
QVariant cellValue(const QString &text)
{
    // For example "0305" becomes 305, while "3A" and an empty string do not parse and stay text.
    bool number = false;
    const qint64 value = text.toLongLong(&number);
    return number ? QVariant(value) : QVariant(text);
}

// The entry of the type list of a stored type code; empty when the code is not one of them.
QString typeEntry(const QVariant &code)
{
    // The code may arrive as a number or as text, so it is read through trimmed text: " 2 " gives
    // the entry of type 2, if there is one.
    bool ok = false;
    const int number = code.toString().trimmed().toInt(&ok);
    if (!ok)
        return QString();
    for (const OrganTypes::OrganType &type : OrganTypes::all())
        if (type.code == number)
            return type.entry;
    return QString();
}

} // namespace

MunicipioDialog::MunicipioDialog(AppContext &context, QWidget *parent)
    : RegisterWindow(context, parent)
{
    setObjectName(QStringLiteral("TFrmMunicipio"));
    setWindowTitle(RegisterMessages::kMunicipioCaption);
    resize(900, 600);
    setNothingToChangeMessage(RegisterMessages::kNaoExistemParaAlterar,
                              RegisterMessages::kInformacao, Kind::Information);
    // Every organ is of the chosen municipality (shown above the grid and in the fields): the
    // grid gives its width to the organs.
    setColumns({{kCodMunicipio, QStringLiteral("Cód. Munic."), false},
                {kMunicipio, QStringLiteral("Municipio"), false},
                {kCodOrgao, QStringLiteral("Cód. Orgão")},
                {kOrgao, QStringLiteral("Orgão")},
                {kCodTipoOrgao, QStringLiteral("Cód. Tipo")},
                {kTipoOrgao, QStringLiteral("Tipo de Orgão")}});

    m_municipios = new QComboBox;
    m_municipios->setObjectName(QStringLiteral("CbMunicipio"));
    connect(m_municipios, &QComboBox::activated, this, &MunicipioDialog::municipioChosen);
    auto *top = new QWidget;
    auto *topForm = new QFormLayout(top);
    topForm->setContentsMargins(0, 0, 0, 0);
    topForm->addRow(QStringLiteral("Municipio"), m_municipios);

    auto *fields = new QWidget;
    auto *form = new QFormLayout(fields);
    m_codMunicipio = new QLineEdit(fields);
    m_municipio = new QLineEdit(fields);
    m_codOrgao = new QLineEdit(fields);
    m_codOrgao->setValidator(new QIntValidator(0, 999999999, m_codOrgao));
    m_orgao = new QLineEdit(fields);
    m_orgao->setMaxLength(250);
    RegisterWidgets::makeUpperCase(m_orgao);
    m_tipo = new QComboBox(fields);
    for (const OrganTypes::OrganType &type : OrganTypes::all())
        m_tipo->addItem(type.entry, type.code);
    form->addRow(QStringLiteral("Código do &Municipio"), m_codMunicipio);
    form->addRow(QStringLiteral("Municipio"), m_municipio);
    form->addRow(QStringLiteral("Código do &Orgão"), m_codOrgao);
    form->addRow(QStringLiteral("&Descrição do Orgão"), m_orgao);
    form->addRow(QStringLiteral("&Tipo de Orgão"), m_tipo);
    // The municipality fields are never typed: they come from the chosen municipality.
    addField(m_codMunicipio, kCodMunicipio, true);
    addField(m_municipio, kMunicipio, true);
    addField(m_codOrgao, kCodOrgao);
    addField(m_orgao, kOrgao);
    addField(m_tipo, kCodTipoOrgao);

    finish(fields, Incluir | Alterar | Excluir, {{column(kOrgao), 3}, {column(kTipoOrgao), 2}},
           top);
}

void MunicipioDialog::showEvent(QShowEvent *event)
{
    RegisterWindow::showEvent(event);
    // Runs start on the first show only, not on later shows.
    if (!m_started) {
        m_started = true;
        start();
    }
}

void MunicipioDialog::start()
{
    // If reading the reference list or the code fails, start stops there: the combo stays unfilled
    // and no organ file is opened.
    const bool ok = context().errors().guard([this] {
        m_reference =
            OrganFile::loadReference(context().settings().CaminhoDB(QStringLiteral("TD")));
        m_codMunic = MunicipalityRegister::codMunic(context().database());
        return true;
    });
    if (!ok)
        return;
    int chosen = -1;
    m_municipios->clear();
    for (const OrganFile::Municipality &municipality : OrganFile::municipalities(m_reference)) {
        m_municipios->addItem(municipality.entry());
        // Only the first municipality whose trimmed code equals the stored number is selected.
        // With no stored code, chosen stays -1 and nothing is selected.
        if (m_codMunic && chosen < 0 && municipality.code.trimmed() == QString::number(*m_codMunic))
            chosen = m_municipios->count() - 1;
    }
    m_municipios->setCurrentIndex(chosen);
    // Without a stored municipality the grid is reloaded still empty, since loadRows needs a file
    // and a code, and the person is asked to pick one.
    if (!m_codMunic) {
        reload();
        showMessage(RegisterMessages::kEscolhaMunicipio, RegisterMessages::kAtencao, Kind::Warning);
        return;
    }
    prepareOrganFile();
}

void MunicipioDialog::municipioChosen(int index)
{
    // Ignored for no entry, while m_choosing is set, and once a municipality is stored.
    if (index < 0 || m_choosing || m_codMunic)
        return;
    // The entry text is split back into code and name. A code that is not a whole number is raised
    // as an error with that code and shown by showSaveError, as a failed write is, and nothing
    // changes.
    const auto [code, name] = OrganFile::splitMunicipalityEntry(m_municipios->itemText(index));
    bool ok = false;
    const qint64 number = code.toLongLong(&ok);
    try {
        if (!ok)
            throw SicomError(RegisterMessages::kCodMunicipioInvalido, code);
        MunicipalityRegister::setCodMunic(context().database(), number);
    } catch (const SicomError &error) {
        RegisterWidgets::showSaveError(context(), RegisterMessages::kErroGravarMunicipio, error);
        return;
    }
    // The code is kept only after the database write has succeeded.
    m_codMunic = number;
    m_choosing = true;
    m_municipios->setCurrentIndex(index);
    m_choosing = false;
    prepareOrganFile();
}

void MunicipioDialog::prepareOrganFile()
{
    if (!m_codMunic)
        return;
    // m_file is replaced only after prepare succeeds. On a failure it keeps what it had, and
    // reload shows that or nothing.
    context().errors().guard([this] {
        OrganFile file = OrganFile::open(context().settings().CaminhoDB(QStringLiteral("D")));
        file.prepare(*m_codMunic, m_reference);
        m_file = std::move(file);
        return true;
    });
    // The organs are shown, and the buttons offered, once the file is ready.
    reload();
}

void MunicipioDialog::loadRows()
{
    if (!m_file || !m_codMunic)
        return;
    // rowsOf gives indexes into the file's full row list. Each index becomes the row's key,
    // through which store and removeRow reach the same file row.
    for (int index : m_file->rowsOf(*m_codMunic)) {
        const DataPacketRow &row = m_file->rows().at(index);
        appendRow({cellValue(row.value(kCodMunicipio)), row.value(kMunicipio),
                   cellValue(row.value(kCodOrgao)), row.value(kOrgao),
                   cellValue(row.value(kCodTipoOrgao)), row.value(kTipoOrgao)},
                  index);
    }
}

bool MunicipioDialog::actionsAvailable() const
{
    return m_file.has_value() && m_codMunic.has_value();
}

void MunicipioDialog::modeChanged()
{
    // The municipality list is offered only while none is stored.
    m_municipios->setEnabled(!m_codMunic.has_value() && !editing());
}

void MunicipioDialog::prepareInsert(int row)
{
    // A new row takes the stored municipality code and the name of the selected municipality,
    // because those fields are read-only.
    const auto [code, name] = OrganFile::splitMunicipalityEntry(m_municipios->currentText());
    setValue(row, kCodMunicipio, m_codMunic ? QVariant(*m_codMunic) : QVariant());
    setValue(row, kMunicipio, name);
}

std::optional<QVariant> MunicipioDialog::store(int row)
{
    if (!m_file)
        return std::nullopt;
    const QVariant key = keyOf(row);
    // A row without a key is new and is passed to check and store as -1; otherwise the key is the
    // index of the file row being changed.
    const int editing = key.isValid() ? key.toInt() : -1;
    const OrganInput input{value(row, kCodMunicipio).toString(), value(row, kMunicipio).toString(),
                           value(row, kCodOrgao).toString(), value(row, kOrgao).toString(),
                           typeEntry(value(row, kCodTipoOrgao))};
    const QString problem = m_file->check(input, editing);
    if (!problem.isEmpty()) {
        showMessage(problem, RegisterMessages::kAtencao, Kind::Warning);
        return std::nullopt;
    }
    int stored = -1;
    const bool ok = context().errors().guard([&] {
        stored = m_file->store(input, editing);
        return true;
    });
    if (!ok)
        return std::nullopt; // the row stays in the fields to be confirmed again
    // The file index that store returns becomes the row's key.
    return QVariant(stored);
}

void MunicipioDialog::stored(const QVariant &)
{
    showMessage(RegisterMessages::kRegistroGravado, RegisterMessages::kInformacao,
                Kind::Information);
}

bool MunicipioDialog::removeRow(int row)
{
    // keyOf gives the index of the file row this grid row was loaded from.
    const int index = keyOf(row).toInt();
    if (!m_file)
        return false;
    const bool ok = context().errors().guard([&] {
        m_file->remove(index);
        return true;
    });
    if (ok)
        showMessage(RegisterMessages::kRegistroExcluido, RegisterMessages::kInformacao,
                    Kind::Information);
    return ok;
}
