/*
 * Edits the entities as a RegisterWindow. loadRows fills the grid from EntityRegister, and
 * addField ties each form field to a grid column. store reads the current row back into an Entity,
 * checks it and saves it. The organ combo has no column of its own: showOrgan refills it, and
 * m_choices, from the organ file and the municipality code whenever a row is shown or changed, and
 * chooseOrgan writes the chosen organ's code and type into the row. On the first show, start
 * reloads the grid; when the "D" folder has no organ file, it warns and closes the window once
 * control returns to the event loop.
 */
#include "app/registers/EntidadeWindow.h"

#include "app/AppContext.h"
#include "app/registers/RegisterWidgets.h"
#include "common/SicomError.h"
#include "registers/MunicipalityRegister.h"
#include "registers/OrganFile.h"
#include "registers/RegisterMessages.h"

#include <QComboBox>
#include <QDataWidgetMapper>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTimer>

namespace {

using Kind = Interaction::MessageKind;

// Column names shared by setColumns, addField, value and setValue, which all find a column by this
// exact string.
const QString kEmpresa = QStringLiteral("EMPRESA");
const QString kNome = QStringLiteral("NOME");
const QString kCgc = QStringLiteral("CGC");
const QString kEndereco = QStringLiteral("ENDERECO");
const QString kBairro = QStringLiteral("BAIRRO");
const QString kCep = QStringLiteral("CEP");
const QString kFone = QStringLiteral("FONE");
const QString kFax = QStringLiteral("FAX");
const QString kCodAudesp = QStringLiteral("CODAUDESP");
const QString kTipoTce = QStringLiteral("TIPO_TCE");
const QString kCodUnid = QStringLiteral("COD_UNID");
const QString kCodTce = QStringLiteral("COD_TCE");
const QString kTipoTce2 = QStringLiteral("TIPO_TCE2");

// An empty optional becomes an invalid QVariant, so the cell stays empty rather than holding 0.
QVariant numberValue(const std::optional<qint64> &number)
{
    return number ? QVariant(*number) : QVariant();
}

// Text is trimmed and parsed, so " 305 " gives 305. Empty text, "3a", or a number too large for
// qint64 does not parse and gives no value rather than 0.
std::optional<qint64> numberOf(const QVariant &value)
{
    bool ok = false;
    const qint64 number = value.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

} // namespace

EntidadeWindow::EntidadeWindow(AppContext &context, QWidget *parent)
    : RegisterWindow(context, parent), m_context(context)
{
    setObjectName(QStringLiteral("TFrmEntidade"));
    setWindowTitle(RegisterMessages::kEntidadeCaption);
    setColumns({{kEmpresa, QStringLiteral("Entidade")},
                {kNome, QStringLiteral("Nome")},
                {kCgc, QStringLiteral("CNPJ")},
                {kEndereco, QStringLiteral("Endereço"), false},
                {kBairro, QStringLiteral("Bairro"), false},
                {kCep, QStringLiteral("CEP"), false},
                {kFone, QStringLiteral("Fone"), false},
                {kFax, QStringLiteral("Fax"), false},
                {kCodAudesp, QStringLiteral("Orgão")},
                {kTipoTce, QStringLiteral("Tipo")},
                {kCodUnid, QStringLiteral("Unid. Orçam.")},
                {kCodTce, QStringLiteral("Num. Consolid.")},
                {kTipoTce2, RegisterMessages::kBalancoGeralCaption, false}});

    m_pages = new QTabWidget;
    auto *fields = new QWidget(m_pages);
    auto *form = new QFormLayout(fields);
    // A maxLength or width of 0 keeps the QLineEdit default: m_empresa has no length limit and
    // m_nome no width limit.
    const auto edit = [fields](int maxLength, int width = 0) {
        auto *line = new QLineEdit(fields);
        if (maxLength > 0)
            line->setMaxLength(maxLength);
        if (width > 0)
            line->setMaximumWidth(width);
        return line;
    };
    m_empresa = edit(0, 100);
    m_nome = edit(80);
    m_cgc = edit(18, 200);
    m_endereco = edit(60);
    m_bairro = edit(60);
    m_cep = edit(9, 120);
    m_fone = edit(15, 160);
    m_fax = edit(15, 160);
    m_organ = new QComboBox(fields);
    m_organ->setObjectName(QStringLiteral("CbOrgao"));
    m_organ->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_organ->setMinimumContentsLength(40);
    m_typeLabel = new QLabel(fields);
    m_codUnid = edit(9, 100);
    // Only whole numbers from 0 to 999999999 can be typed, so numberOf can always read what this
    // field holds.
    m_codUnid->setValidator(new QIntValidator(0, 999999999, m_codUnid));
    m_codTce = edit(10, 100);
    m_tipoTce2 = new QComboBox(fields);
    for (const EntityRegister::BalanceKind &kind : EntityRegister::balanceKinds())
        m_tipoTce2->addItem(kind.name, kind.code);
    // A last entry with an empty name and an empty code lets the balance kind be left unset.
    m_tipoTce2->addItem(QString(), QString());
    form->addRow(QStringLiteral("Entidade"), m_empresa);
    form->addRow(QStringLiteral("Nome"), m_nome);
    form->addRow(QStringLiteral("C&NPJ"), m_cgc);
    form->addRow(QStringLiteral("Endereço"), m_endereco);
    form->addRow(QStringLiteral("Bairro"), m_bairro);
    form->addRow(QStringLiteral("CEP"), m_cep);
    form->addRow(QStringLiteral("Fone"), m_fone);
    form->addRow(QStringLiteral("Fax"), m_fax);
    form->addRow(QStringLiteral("&Orgão da Entidade"), m_organ);
    form->addRow(QStringLiteral("Tipo de Orgão"), m_typeLabel);
    form->addRow(QStringLiteral("Unid. Orçam."), m_codUnid);
    form->addRow(QStringLiteral("Num. Consolid."), m_codTce);
    form->addRow(RegisterMessages::kBalancoGeralCaption, m_tipoTce2);
    m_pages->addTab(fields, QStringLiteral("Entidade"));

    // Code and name belong to the suite: shown, never typed here.
    addField(m_empresa, kEmpresa, true);
    addField(m_nome, kNome, true);
    addField(m_cgc, kCgc);
    addField(m_endereco, kEndereco);
    addField(m_bairro, kBairro);
    addField(m_cep, kCep);
    addField(m_fone, kFone);
    addField(m_fax, kFax);
    addField(m_organ); // organ and type are set together by chooseOrgan()
    addField(m_codUnid, kCodUnid);
    addField(m_codTce, kCodTce);
    addField(m_tipoTce2, kTipoTce2);
    // activated is emitted only when the person picks an entry, not by setCurrentIndex, so
    // refilling the list in code does not rewrite the row.
    connect(m_organ, &QComboBox::activated, this, &EntidadeWindow::chooseOrgan);

    // Only the change action, Alterar, is passed; MunicipioDialog passes Incluir | Alterar |
    // Excluir.
    finish(m_pages, Alterar, {{column(kNome), 1}});
}

// The name is upper-cased before it is compared with the upper-case constants, so "cep" finds
// m_cep. EMPRESA, NOME and any unknown name give nullptr.
QLineEdit *EntidadeWindow::field(const QString &name) const
{
    const QString c = name.toUpper();
    const std::pair<const QString &, QLineEdit *> edits[] = {
        {kCgc, m_cgc},   {kEndereco, m_endereco}, {kBairro, m_bairro},   {kCep, m_cep},
        {kFone, m_fone}, {kFax, m_fax},           {kCodUnid, m_codUnid}, {kCodTce, m_codTce}};
    for (const auto &[column, edit] : edits)
        if (column == c)
            return edit;
    return nullptr;
}

void EntidadeWindow::showEvent(QShowEvent *event)
{
    RegisterWindow::showEvent(event);
    // showEvent also runs when the window is shown again, for example after it is restored from
    // minimised; the flag makes start run only once.
    if (!m_started) {
        m_started = true;
        start();
    }
}

void EntidadeWindow::start()
{
    reload();
    if (OrganFile::findIn(m_context.settings().CaminhoDB(QStringLiteral("D"))).isEmpty()) {
        // Set before the warning so that refused() reports the closing even while the message is
        // up.
        m_refused = true;
        showMessage(RegisterMessages::kTipoOrgaoNaoDefinido, RegisterMessages::kAtencao,
                    Kind::Warning);
        // The close is queued with a zero-delay timer, so it happens after the show event has
        // returned, not during it.
        QTimer::singleShot(0, this, &EntidadeWindow::closeSelf);
    }
}

void EntidadeWindow::closeSelf()
{
    // Inside an MDI area this window is the widget of a QMdiSubWindow. Closing the sub-window
    // takes its frame away too.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    else
        close();
}

void EntidadeWindow::loadRows()
{
    // Values follow the order given to setColumns, and the entity code is passed as the row's key.
    for (const Entity &e : EntityRegister::load(m_context.database()))
        appendRow({e.empresa, e.nome, e.cgc, e.endereco, e.bairro, e.cep, e.fone, e.fax,
                   numberValue(e.codAudesp), numberValue(e.tipoTce), numberValue(e.codUnid),
                   e.codTce, e.tipoTce2},
                  e.empresa);
}

// Builds an Entity from the grid row, where the mapped fields hold their edits. Row -1 (no current
// row) gives a default Entity. A non-numeric EMPRESA cell gives 0 through toLongLong.
Entity EntidadeWindow::entityAt(int row) const
{
    Entity e;
    if (row < 0)
        return e;
    const auto text = [this, row](const QString &name) { return value(row, name).toString(); };
    e.empresa = value(row, kEmpresa).toLongLong();
    e.nome = text(kNome);
    e.cgc = text(kCgc);
    e.endereco = text(kEndereco);
    e.bairro = text(kBairro);
    e.cep = text(kCep);
    e.fone = text(kFone);
    e.fax = text(kFax);
    e.codAudesp = numberOf(value(row, kCodAudesp));
    e.tipoTce = numberOf(value(row, kTipoTce));
    e.codUnid = numberOf(value(row, kCodUnid));
    e.codTce = text(kCodTce);
    e.tipoTce2 = text(kTipoTce2).trimmed();
    return e;
}

void EntidadeWindow::rowShown(int row)
{
    showOrgan(row);
}

// A change starts on the first tab, with the organ list rebuilt for the row so that chooseOrgan's
// entry numbers match m_choices.
void EntidadeWindow::prepareChange(int row)
{
    m_pages->setCurrentIndex(0);
    showOrgan(row);
}

// CNPJ is the first field that takes input, because the entity code and name are read-only.
QWidget *EntidadeWindow::firstField() const
{
    return m_cgc;
}

// m_choices stays empty when there is no organ file, no stored municipality code, or an error
// inside guard. It is assigned only when organChoices returns.
void EntidadeWindow::showOrgan(int row)
{
    m_choices.clear();
    m_context.errors().guard([this] {
        const QString folder = m_context.settings().CaminhoDB(QStringLiteral("D"));
        if (OrganFile::findIn(folder).isEmpty())
            return true; // the window refuses to open
        const OrganFile file = OrganFile::load(folder);
        const std::optional<qint64> codMunic = MunicipalityRegister::codMunic(m_context.database());
        if (codMunic)
            m_choices = EntityRegister::organChoices(file, *codMunic);
        return true;
    });
    // The blocker keeps clear, addItem and setCurrentIndex from emitting the combo's signals while
    // the list is refilled.
    const QSignalBlocker blocker(m_organ);
    m_organ->clear();
    for (const EntityRegister::OrganChoice &choice : std::as_const(m_choices))
        m_organ->addItem(choice.entry, choice.codOrgao);
    const Entity entity = entityAt(row);
    // When no entry matches, the index is negative, and setCurrentIndex(-1) leaves the combo with
    // no entry selected.
    const int chosen = row >= 0 ? EntityRegister::choiceOf(m_choices, entity) : -1;
    m_organ->setCurrentIndex(chosen);
    // No row or no organ code shows kNenhumOrgao. A code found in the list shows that organ's
    // type. A code missing from the list leaves the label blank.
    if (row < 0 || !entity.codAudesp)
        m_typeLabel->setText(RegisterMessages::kNenhumOrgao);
    else if (chosen >= 0)
        m_typeLabel->setText(m_choices.at(chosen).typeLabel);
    else
        m_typeLabel->clear();
}

void EntidadeWindow::chooseOrgan(int entry)
{
    const int row = mapper()->currentIndex();
    // Nothing changes outside editing, without a current row, or for an entry outside m_choices,
    // such as entry 5 of a 3-entry list.
    if (!editing() || row < 0 || entry < 0 || entry >= m_choices.size())
        return;
    // A caller in code can pass any entry, so the combo is moved to it when it shows another one.
    if (m_organ->currentIndex() != entry)
        m_organ->setCurrentIndex(entry);
    Entity typed = entityAt(row);
    // The unit code is taken from the field's current text. EntityRegister::chooseOrgan may change
    // it, and its result is written back to the field, which is cleared when no value remains.
    typed.codUnid = numberOf(m_codUnid->text());
    EntityRegister::chooseOrgan(typed, m_choices.at(entry));
    // Organ code and type are written into the row directly, since the combo and the label have no
    // mapped column.
    setValue(row, kCodAudesp, numberValue(typed.codAudesp));
    setValue(row, kTipoTce, numberValue(typed.tipoTce));
    m_codUnid->setText(typed.codUnid ? QString::number(*typed.codUnid) : QString());
    m_typeLabel->setText(m_choices.at(entry).typeLabel);
}

std::optional<QVariant> EntidadeWindow::store(int row)
{
    Entity entity = entityAt(row);
    // Both an organ code in the row and a selected combo entry are required; a code whose organ is
    // not in the list is refused as well.
    if (!entity.codAudesp || m_organ->currentIndex() < 0) {
        showMessage(RegisterMessages::kOrgaoObrigatorio, RegisterMessages::kErro, Kind::Error);
        m_organ->setFocus();
        return std::nullopt;
    }
    // An entity still without a unit takes its organ code, as leaving the organ list does.
    if (!entity.codUnid)
        entity.codUnid = entity.codAudesp;
    QString problem;
    // When guard returns false, store gives no value and nothing is saved.
    if (!m_context.errors().guard([&] {
            problem = EntityRegister::check(m_context.database(), entity);
            return true;
        }))
        return std::nullopt;
    if (!problem.isEmpty()) {
        showMessage(problem, RegisterMessages::kErro, Kind::Error);
        m_pages->setCurrentIndex(0);
        m_organ->setFocus();
        return std::nullopt;
    }
    // The suite's table may hold an old CNPJ: a wrong one is kept only when the person says so.
    if (!checkCnpj(entity.cgc, m_cgc, DocumentPolicy::AskToKeep,
                   RegisterMessages::cnpjInvalido(entity.cgc.trimmed())))
        return std::nullopt;
    try {
        EntityRegister::save(m_context.database(), {entity});
    } catch (const SicomError &error) {
        RegisterWidgets::showSaveError(m_context, RegisterMessages::kErroGravar, error);
        return std::nullopt; // the edit stays to be corrected and confirmed again
    }
    // The entity code is returned as the row's key, the same key loadRows gives each row.
    return QVariant(entity.empresa);
}

void EntidadeWindow::stored(const QVariant &)
{
    // The organ list shows the chosen organ only, until the next row or edit.
    const QString chosen = m_organ->currentText();
    const QVariant code = m_organ->currentData();
    const QSignalBlocker blocker(m_organ);
    m_organ->clear();
    m_organ->addItem(chosen, code);
    m_organ->setCurrentIndex(0);
}
