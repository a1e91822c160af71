/*
 * Keeps the list of deliveries for each state, entity, year and month in a window built on
 * RegisterWindow. The constructor builds an entity combo and a print button above the grid and a
 * form of the row's fields below it, then loads the installation's client and the entities.
 * Choosing another entity reloads the list when no row is being edited. loadRows tags each grid
 * row with the key "uf|empresa|ano|mes"; store reads that key back when changing a row, and it
 * returns the same form for a new row. store also runs SubmissionRegister::check before saving,
 * and modeChanged locks the year and month outside insertion.
 */
#include "app/registers/CadTceEnvioWindow.h"

#include "app/AppContext.h"
#include "app/ReportPreview.h"
#include "common/SicomError.h"
#include "registers/SubmissionMessages.h"
#include "reports/Cabecalho.h"
#include "reports/SubmissionReport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

namespace M = SubmissionMessages;
using Kind = Interaction::MessageKind;

// The column names of the grid, used as the keys for value, setValue and addField.
const QString kUf = QStringLiteral("UF");
const QString kEmpresa = QStringLiteral("EMPRESA");
const QString kAno = QStringLiteral("ANO");
const QString kMes = QStringLiteral("MES");
const QString kDtEnvio = QStringLiteral("DTENVIO");
const QString kVersao = QStringLiteral("VERSAO");

// Joins the four key parts with '|', so uf "AB", empresa 12, ano 2023 and mes 5 give
// "AB|12|2023|5"; store splits this text again.
QString submissionKey(const Submission &s)
{
    return QStringLiteral("%1|%2|%3|%4").arg(s.uf).arg(s.empresa).arg(s.ano).arg(s.mes);
}

// The pattern allows zero digits, so an empty field passes here. With 4 digits, "", "2" and "2024"
// are accepted but "20a4" is not. Empty fields are caught later, by monthLeft's skip and by
// store's check.
QLineEdit *digitsEdit(QWidget *parent, int digits)
{
    auto *edit = new QLineEdit(parent);
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,%1}").arg(digits)), edit));
    edit->setMaxLength(digits);
    edit->setMaximumWidth(80);
    return edit;
}

} // namespace

CadTceEnvioWindow::CadTceEnvioWindow(AppContext &context, QWidget *parent)
    : RegisterWindow(context, parent), m_context(context)
{
    setObjectName(QStringLiteral("TFrmCadTceEnvio"));
    setWindowTitle(M::kEnvioCaption);
    resize(720, 560);
    setColumns({{kUf, QStringLiteral("UF")},
                {kEmpresa, QStringLiteral("EMPRESA")},
                {kAno, QStringLiteral("ANO")},
                {kMes, QStringLiteral("MES")},
                {kDtEnvio, QStringLiteral("DTENVIO")},
                {kVersao, QStringLiteral("VERSAO"), false}});

    // Above the grid: the entity, the report and the count of rows.
    auto *above = new QWidget;
    auto *aboveLayout = new QVBoxLayout(above);
    aboveLayout->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(M::kEnvioListTitle, above);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    aboveLayout->addWidget(title);
    auto *entityRow = new QHBoxLayout;
    auto *entityLabel = new QLabel(QStringLiteral("Indique a &Entidade"), above);
    m_entities = new QComboBox(above);
    m_entities->setObjectName(QStringLiteral("ComboEntidade"));
    m_entities->setMinimumWidth(320);
    entityLabel->setBuddy(m_entities);
    m_imprimir = new QPushButton(QStringLiteral("Imprim&ir"), above);
    m_imprimir->setObjectName(QStringLiteral("BtnImprimir"));
    m_imprimir->setAutoDefault(false);
    entityRow->addWidget(entityLabel);
    entityRow->addWidget(m_entities, 1);
    entityRow->addWidget(m_imprimir);
    aboveLayout->addLayout(entityRow);
    m_status = new QLabel(above);
    aboveLayout->addWidget(m_status);

    // The fields of the row (" Cadastro ").
    auto *fields = new QWidget;
    auto *form = new QFormLayout(fields);
    m_empresa = digitsEdit(fields, 9);
    m_nome = new QLabel(QStringLiteral("???"), fields);
    auto *empresaRow = new QHBoxLayout;
    empresaRow->addWidget(m_empresa);
    empresaRow->addWidget(m_nome, 1);
    m_ano = digitsEdit(fields, 4);
    m_mes = digitsEdit(fields, 2);
    m_data = new QDateEdit(fields);
    m_data->setCalendarPopup(true);
    m_data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_data->setMaximumWidth(140);
    form->addRow(QStringLiteral("Empresa:"), empresaRow);
    form->addRow(QStringLiteral("Ano:"), m_ano);
    form->addRow(QStringLiteral("Mês:"), m_mes);
    form->addRow(QStringLiteral("Data de Envio:"), m_data);
    addField(m_empresa, kEmpresa, true);
    addField(m_ano, kAno);
    addField(m_mes, kMes);
    addField(m_data, kDtEnvio);
    connect(m_mes, &QLineEdit::editingFinished, this, &CadTceEnvioWindow::monthLeft);

    finish(fields, Incluir | Alterar | Excluir, {{column(kDtEnvio), 1}}, above);

    // On show: the installation's state and year, the entities.
    m_context.errors().guard([this] {
        m_client = SubmissionRegister::client(m_context.database());
        for (const SubmissionRegister::EntityEntry &e :
             SubmissionRegister::entities(m_context.database()))
            m_entities->addItem(e.entry, QVariant::fromValue(e.empresa));
        return true;
    });
    // Starts with no entity chosen, so chosenEntity returns 0 and the first reload shows an empty
    // list with a count of 0.
    m_entities->setCurrentIndex(-1);
    if (!m_client || m_client->uf.isEmpty())
        showMessage(M::kUfNaoRegistrada, M::kAtencao, Kind::Warning);
    // The editing check keeps a change made through chooseEntity from reloading the grid under an
    // open row.
    connect(m_entities, &QComboBox::currentIndexChanged, this, [this] {
        if (!editing())
            reload();
    });
    connect(m_imprimir, &QPushButton::clicked, this, &CadTceEnvioWindow::imprimir);
    reload();
}

// Returns false, leaving the current choice unchanged, when no combo item carries that entity
// code.
bool CadTceEnvioWindow::chooseEntity(qint64 empresa)
{
    const int index = m_entities->findData(QVariant::fromValue(empresa));
    if (index < 0)
        return false;
    m_entities->setCurrentIndex(index);
    return true;
}

// 0 stands for no choice, also when m_entities has not been created yet.
qint64 CadTceEnvioWindow::chosenEntity() const
{
    return m_entities && m_entities->currentIndex() >= 0 ? m_entities->currentData().toLongLong()
                                                         : 0;
}

bool CadTceEnvioWindow::actionsAvailable() const
{
    // Without an entity (or without the installation's state) there is nothing to insert,
    // change or delete: the buttons wait for the choice.
    return chosenEntity() > 0 && m_client && !m_client->uf.isEmpty();
}

void CadTceEnvioWindow::loadRows()
{
    // Without a chosen entity or a client, the grid gets no rows and the label shows a count of 0.
    int count = 0;
    if (chosenEntity() > 0 && m_client) {
        const QList<Submission> rows =
            SubmissionRegister::list(m_context.database(), m_client->uf, chosenEntity());
        for (const Submission &s : rows)
            appendRow({s.uf, s.empresa, s.ano, s.mes, s.dtEnvio, s.versao}, submissionKey(s));
        count = int(rows.size());
    }
    if (m_status)
        m_status->setText(M::registrosEncontrados(count));
}

// Reads the row back from the grid as trimmed text; a non-numeric text becomes 0 through
// toLongLong or toInt.
Submission CadTceEnvioWindow::submissionAt(int row) const
{
    Submission s;
    s.uf = value(row, kUf).toString().trimmed();
    s.empresa = value(row, kEmpresa).toString().trimmed().toLongLong();
    s.ano = value(row, kAno).toString().trimmed().toInt();
    s.mes = value(row, kMes).toString().trimmed().toInt();
    s.dtEnvio = value(row, kDtEnvio).toDate();
    s.versao = value(row, kVersao).toString();
    return s;
}

// A new row gets the chosen entity, the client's year (0 without a client), today's date and the
// program version. Its UF is left unset.
void CadTceEnvioWindow::prepareInsert(int row)
{
    setValue(row, kEmpresa, chosenEntity());
    setValue(row, kAno, m_client ? m_client->ano : 0);
    setValue(row, kDtEnvio, QDate::currentDate());
    setValue(row, kVersao, SubmissionRegister::programVersion());
    m_nome->clear();
    m_context.errors().guard([this] {
        m_nome->setText(SubmissionRegister::entityName(m_context.database(), chosenEntity()));
        return true;
    });
}

void CadTceEnvioWindow::rowShown(int row)
{
    if (row < 0) {
        m_nome->setText(QStringLiteral("???"));
        return;
    }
    const qint64 empresa = value(row, kEmpresa).toLongLong();
    m_context.errors().guard([this, empresa] {
        m_nome->setText(SubmissionRegister::entityName(m_context.database(), empresa));
        return true;
    });
}

void CadTceEnvioWindow::modeChanged()
{
    // A stored row keeps its year and month: only its delivery date changes.
    const bool keyLocked = mode() != Mode::Inserting;
    m_ano->setReadOnly(keyLocked);
    m_mes->setReadOnly(keyLocked);
    // The entity combo and the print button stay disabled while a row is edited, so the list
    // cannot change under it.
    m_entities->setEnabled(!editing());
    m_imprimir->setEnabled(!editing());
}

QWidget *CadTceEnvioWindow::firstField() const
{
    // Insertion starts at the month because the entity and year come prefilled. A change starts at
    // the date, the only field that is not part of the key.
    return mode() == Mode::Inserting ? static_cast<QWidget *>(m_mes)
                                     : static_cast<QWidget *>(m_data);
}

void CadTceEnvioWindow::monthLeft()
{
    // Checks only during insertion and only a non-empty month. "13" or "0" warns, clears the field
    // and takes the focus back; "07" becomes 7 and passes.
    if (mode() != Mode::Inserting || m_mes->text().trimmed().isEmpty())
        return;
    const int month = m_mes->text().trimmed().toInt();
    if (month >= 1 && month <= 12)
        return;
    showMessage(M::kMesInvalido, M::kAtencao, Kind::Warning);
    m_mes->clear();
    m_mes->setFocus();
}

std::optional<QVariant> CadTceEnvioWindow::store(int row)
{
    // Returns the row's new key, or nullopt after a warning when check or save fails.
    Submission s = submissionAt(row);
    const bool inserting = mode() == Mode::Inserting;
    if (!inserting) {
        // The key is the stored row's, whatever the fields show.
        const QStringList key = keyOf(row).toString().split(QLatin1Char('|'));
        // When the key does not split into exactly four parts, the values read from the fields
        // stay in place.
        if (key.size() == 4) {
            s.uf = key.at(0);
            s.empresa = key.at(1).toLongLong();
            s.ano = key.at(2).toInt();
            s.mes = key.at(3).toInt();
        }
    }
    const QString problem = SubmissionRegister::check(s);
    if (!problem.isEmpty()) {
        showMessage(problem, M::kAtencao, Kind::Warning);
        // The focus goes to the field the message names; an invalid month is also cleared, as in
        // monthLeft.
        if (problem == M::kMesInvalido) {
            m_mes->clear();
            m_mes->setFocus();
        } else if (problem == M::kAnoInvalido) {
            m_ano->setFocus();
        } else if (problem == M::kDataObrigatoria) {
            m_data->setFocus();
        }
        return std::nullopt;
    }
    try {
        SubmissionRegister::save(m_context.database(), s, inserting);
    } catch (const SicomError &error) {
        showMessage(M::kErroSalvar + error.message(), M::kAtencao, Kind::Error);
        return std::nullopt;
    }
    // The returned key takes the client's UF, the one loadRows lists by, since prepareInsert sets
    // no UF on a new row.
    if (inserting && m_client)
        s.uf = m_client->uf;
    return QVariant(submissionKey(s));
}

bool CadTceEnvioWindow::removeRow(int row)
{
    // Deletes by the values the row shows, not by its stored key as store does for a change.
    Submission key = submissionAt(row);
    key.uf = value(row, kUf).toString().trimmed();
    try {
        SubmissionRegister::remove(m_context.database(), key);
    } catch (const SicomError &error) {
        showMessage(M::kErroExcluir + error.message(), M::kAtencao, Kind::Error);
        return false;
    }
    m_nome->clear();
    showMessage(M::kEnvioExcluido, M::kInformacao, Kind::Information);
    return true;
}

void CadTceEnvioWindow::imprimir()
{
    // The report is built from SubmissionReport::rows, which receives only the database and not
    // the chosen entity, under the installation's header.
    m_context.errors().guard([this] {
        const QSqlDatabase db = m_context.database();
        ReportPreview::show(this, SubmissionReport::layout(SubmissionReport::rows(db),
                                                           Cabecalho::installation(db)));
        return true;
    });
}
