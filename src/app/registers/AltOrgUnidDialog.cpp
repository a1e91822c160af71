/*
 * Edits the register of changes of an entity's organ and unit. The constructor declares the list
 * columns, builds the form, binds each edit to its column with addField, hands the form to finish
 * and then calls reload. RegisterWindow calls the overrides: loadRows fills the list, rowShown
 * shows the entity name of the selected row, store checks the typed texts and then inserts or
 * updates, and removeRow deletes by the row key. Leaving the entity field looks the entity up, and
 * falls back to the search held in m_search.
 */
#include "app/registers/AltOrgUnidDialog.h"

#include "app/AppContext.h"
#include "app/registers/LocEmpresaDialog.h"
#include "app/registers/RegisterWidgets.h"
#include "common/SicomError.h"
#include "registers/RegisterMessages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

using Field = OrganChangeRegister::Field;
using Kind = Interaction::MessageKind;

// Column names of the register; the same names key the list columns, the fields bound by addField
// and the values that store reads back through value().
const QString kId = QStringLiteral("ID");
const QString kEmpresa = QStringLiteral("EMPRESA");
const QString kOrgaoOri = QStringLiteral("ORGAO_ORI");
const QString kUnidOri = QStringLiteral("UNID_ORI");
const QString kOrgaoDest = QStringLiteral("ORGAO_DEST");
const QString kUnidDest = QStringLiteral("UNID_DEST");
const QString kDataInicio = QStringLiteral("DATA_INICIO");
const QString kDataFim = QStringLiteral("DATA_FIM");
const QString kJustificativa = QStringLiteral("JUSTIFICATIVA");

// An absent number becomes a null QVariant, so the list cell stays blank instead of showing 0.
QVariant numberValue(const std::optional<qint64> &number)
{
    return number ? QVariant(*number) : QVariant();
}

// A date that was never stored is invalid here and becomes a null QVariant, which leaves the cell
// empty.
QVariant dateValue(const QDate &date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

} // namespace

AltOrgUnidDialog::AltOrgUnidDialog(AppContext &context, QWidget *parent)
    : RegisterWindow(context, parent), m_context(context)
{
    setObjectName(QStringLiteral("TFrmAltOrgUnid"));
    setWindowTitle(RegisterMessages::kAltOrgUnidCaption);
    resize(900, 600);
    // Default entity search: a modal LocEmpresaDialog, where cancelling yields no value.
    // setEntitySearch can replace it, and both the "..." button and entityLeft go through
    // m_search.
    m_search = [this]() -> std::optional<OrganChangeRegister::EntityInfo> {
        LocEmpresaDialog search(m_context, this);
        if (search.exec() != QDialog::Accepted)
            return std::nullopt;
        return search.selected();
    };
    using namespace RegisterMessages;
    // The ID column is given the false flag, the same flag that modelColumns in the responsibles
    // window uses for columns kept out of the visible list.
    setColumns({{kId, QStringLiteral("ID"), false},
                {kEmpresa, kCampoEntidade},
                {kOrgaoOri, kCampoOrgaoOrigem},
                {kUnidOri, kCampoUnidadeOrigem},
                {kOrgaoDest, kCampoOrgaoDestino},
                {kUnidDest, kCampoUnidadeDestino},
                {kDataInicio, kCampoDataInicio},
                {kDataFim, kCampoDataFim},
                {kJustificativa, QStringLiteral("Justificativa")}});

    auto *fields = new QWidget;
    auto *form = new QFormLayout(fields);
    // Numeric edits accept zero to nine digits, so an empty text passes the validator;
    // OrganChangeRegister::check decides which values are required.
    const auto digits = [fields] {
        auto *edit = new QLineEdit(fields);
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), edit));
        edit->setMaximumWidth(120);
        return edit;
    };
    const auto dateEdit = [fields] {
        auto *edit = new QLineEdit(fields);
        // Mask dd/mm/yyyy with '_' shown for unfilled positions; the text is parsed later by the
        // register, not here.
        edit->setInputMask(QStringLiteral("99/99/9999;_"));
        edit->setMaximumWidth(120);
        return edit;
    };
    m_empresa = digits();
    m_locEmpresa = new QPushButton(QStringLiteral("..."), fields);
    m_locEmpresa->setObjectName(QStringLiteral("LocEmpresa"));
    m_locEmpresa->setToolTip(RegisterMessages::kLocEmpresaTitle);
    m_locEmpresa->setAutoDefault(false);
    // Because the button takes no focus, clicking it leaves focus in the entity field, so the
    // click does not itself end editing there.
    m_locEmpresa->setFocusPolicy(Qt::NoFocus);
    // Fixed width: the advance of "..." plus 20 pixels, so the button does not stretch in the
    // entity row.
    m_locEmpresa->setFixedWidth(
        m_locEmpresa->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 20);
    m_nome = new QLabel(fields);
    auto *entityRow = new QHBoxLayout;
    entityRow->addWidget(m_empresa);
    entityRow->addWidget(m_locEmpresa);
    entityRow->addWidget(m_nome, 1);
    m_orgaoOri = digits();
    m_unidOri = digits();
    m_orgaoDest = digits();
    m_unidDest = digits();
    m_dataInicio = dateEdit();
    m_dataFim = dateEdit();
    m_justificativa = new QLineEdit(fields);
    m_justificativa->setMaxLength(255);
    RegisterWidgets::makeUpperCase(m_justificativa);
    auto *entityLabel = new QLabel(QStringLiteral("E&ntidade"), fields);
    entityLabel->setBuddy(m_empresa);
    form->addRow(entityLabel, entityRow);
    form->addRow(QStringLiteral("Orgão Origem"), m_orgaoOri);
    form->addRow(QStringLiteral("Unidade Origem"), m_unidOri);
    form->addRow(QStringLiteral("Orgão Destino"), m_orgaoDest);
    form->addRow(QStringLiteral("Unidade Destino"), m_unidDest);
    form->addRow(QStringLiteral("Data Inicio"), m_dataInicio);
    form->addRow(QStringLiteral("Data Fim"), m_dataFim);
    form->addRow(QStringLiteral("Justificativa"), m_justificativa);
    addField(m_empresa, kEmpresa);
    addField(m_orgaoOri, kOrgaoOri);
    addField(m_unidOri, kUnidOri);
    addField(m_orgaoDest, kOrgaoDest);
    addField(m_unidDest, kUnidDest);
    addField(m_dataInicio, kDataInicio);
    addField(m_dataFim, kDataFim);
    addField(m_justificativa, kJustificativa);
    // editingFinished fires on Return or when the field loses focus; entityLeft ignores it outside
    // editing.
    connect(m_empresa, &QLineEdit::editingFinished, this, &AltOrgUnidDialog::entityLeft);
    // The chosen code is written to the field and then entityLeft runs. entityLeft finds the
    // entity by that code and, when inserting, fills the origin organ and unit.
    connect(m_locEmpresa, &QPushButton::clicked, this, [this] {
        if (const auto chosen = m_search()) {
            m_empresa->setText(QString::number(chosen->empresa));
            entityLeft();
        }
    });

    auto *title = new QLabel(RegisterMessages::kAltOrgUnidTitle);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);

    finish(fields, Incluir | Alterar | Excluir, {{column(kJustificativa), 1}}, title);
    reload();
}

// Maps the field named by a failed check to its edit, so store can focus it. Any value without a
// case here, Field::None included, gives nullptr and nothing is focused.
QLineEdit *AltOrgUnidDialog::field(Field field) const
{
    switch (field) {
    case Field::Empresa:
        return m_empresa;
    case Field::OrgaoOri:
        return m_orgaoOri;
    case Field::UnidOri:
        return m_unidOri;
    case Field::OrgaoDest:
        return m_orgaoDest;
    case Field::UnidDest:
        return m_unidDest;
    case Field::DataInicio:
        return m_dataInicio;
    case Field::DataFim:
        return m_dataFim;
    case Field::None:
        break;
    }
    return nullptr;
}

void AltOrgUnidDialog::loadRows()
{
    // Cell values follow the column order given to setColumns; each row's key is the change's id.
    const QList<OrganChange> changes = OrganChangeRegister::load(m_context.database());
    for (const OrganChange &c : changes)
        appendRow({c.id, c.empresa, numberValue(c.orgaoOri), numberValue(c.unidOri),
                   numberValue(c.orgaoDest), numberValue(c.unidDest), dateValue(c.dataInicio),
                   dateValue(c.dataFim), c.justificativa},
                  c.id);
}

void AltOrgUnidDialog::rowShown(int row)
{
    // The name is cleared first, so no row (a negative index) or an entity that is not found
    // leaves it blank.
    m_nome->clear();
    if (row < 0)
        return;
    const qint64 empresa = value(row, kEmpresa).toLongLong();
    // The lookup runs under guard; if it fails, setText is never reached and the name stays
    // cleared.
    m_context.errors().guard([&] {
        if (const auto entity = OrganChangeRegister::findEntity(m_context.database(), empresa))
            m_nome->setText(entity->nome);
        return true;
    });
}

void AltOrgUnidDialog::prepareInsert(int)
{
    m_nome->clear();
}

void AltOrgUnidDialog::modeChanged()
{
    // The search button is enabled only while a row is being inserted or changed.
    m_locEmpresa->setEnabled(editing());
}

void AltOrgUnidDialog::entityLeft()
{
    // Outside editing, or with an empty code, leaving the field does nothing.
    if (!editing() || m_empresa->text().trimmed().isEmpty())
        return;
    std::optional<OrganChangeRegister::EntityInfo> entity;
    // If the lookup fails under guard, nothing more happens: no search window opens and the name
    // is unchanged.
    if (!m_context.errors().guard([&] {
            entity = OrganChangeRegister::findEntity(m_context.database(),
                                                     m_empresa->text().trimmed().toLongLong());
            return true;
        }))
        return;
    // Unknown code: the search window opens. Cancelling it clears the name but keeps the typed
    // code.
    if (!entity) {
        entity = m_search();
        if (!entity) {
            m_nome->clear();
            return;
        }
        m_empresa->setText(QString::number(entity->empresa));
        // The search lists code and name: read the organ and unit of the chosen entity.
        m_context.errors().guard([&] {
            if (const auto full =
                    OrganChangeRegister::findEntity(m_context.database(), entity->empresa))
                entity = full;
            return true;
        });
    }
    m_nome->setText(entity->nome);
    // Only a new row takes the entity's organ and unit as its origin, and an absent code blanks
    // the field; when a row is being changed, the typed origin stays.
    if (mode() == Mode::Inserting) {
        m_orgaoOri->setText(entity->codAudesp ? QString::number(*entity->codAudesp) : QString());
        m_unidOri->setText(entity->codUnid ? QString::number(*entity->codUnid) : QString());
    }
}

std::optional<QVariant> AltOrgUnidDialog::store(int row)
{
    // Values are read as text, so the check sees exactly what was typed, including partly filled
    // date masks.
    const auto text = [this, row](const QString &name) { return value(row, name).toString(); };
    const OrganChangeInput typed{text(kEmpresa),   text(kOrgaoOri),     text(kUnidOri),
                                 text(kOrgaoDest), text(kUnidDest),     text(kDataInicio),
                                 text(kDataFim),   text(kJustificativa)};
    const OrganChangeRegister::Check result = OrganChangeRegister::check(typed);
    // On failure nothing is written: the message is shown and the edit named by the check gets
    // focus.
    if (!result.ok()) {
        showMessage(result.message, RegisterMessages::kAtencao, Kind::Warning);
        if (QLineEdit *edit = field(result.field))
            edit->setFocus();
        return std::nullopt;
    }
    const bool inserting = mode() == Mode::Inserting;
    // A new row starts with id 0, and the insert returns the stored id. A change keeps the row's
    // existing key.
    qint64 id = inserting ? 0 : keyOf(row).toLongLong();
    try {
        const OrganChange change = OrganChangeRegister::fromInput(typed, id);
        if (inserting)
            id = OrganChangeRegister::insert(m_context.database(), change);
        else
            OrganChangeRegister::update(m_context.database(), change);
    } catch (const SicomError &error) {
        RegisterWidgets::showSaveError(m_context, RegisterMessages::kErroGravar, error);
        return std::nullopt; // the row stays in the fields to be corrected and confirmed again
    }
    return QVariant(id);
}

bool AltOrgUnidDialog::removeRow(int row)
{
    try {
        // If the delete fails, the error is shown and false is returned, so the row is not taken
        // off the list.
        OrganChangeRegister::remove(m_context.database(), keyOf(row).toLongLong());
    } catch (const SicomError &error) {
        RegisterWidgets::showSaveError(m_context, RegisterMessages::kErroExcluir, error);
        return false;
    }
    return true;
}
