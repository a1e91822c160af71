/*
 * Lets the person pick an entity, a document kind and a month, then lists either the liquidation
 * documents or, when DocumentControl::listsInvoices accepts the kind, the annulled invoices, and
 * writes back the number and series typed in the grid. buscar checks the choices and fixes them in
 * m_listedEntity, m_listedMonth and m_invoices. list reads the rows into m_documents or
 * m_invoiceRows and fills the model, tagging each row's first cell with its index in that list.
 * salvar walks the model, finds each loaded record through the tag, keeps only changed rows, saves
 * them and lists again with the same fixed choices. "Controle" runs m_openCounters.
 */
#include "app/registers/ControleDocumentoDialog.h"

#include "app/AppContext.h"
#include "app/registers/ControlGrid.h"
#include "app/registers/ControleTceDialog.h"
#include "common/SicomError.h"
#include "registers/SubmissionMessages.h"
#include "registers/SubmissionRegister.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

namespace M = SubmissionMessages;
using Kind = Interaction::MessageKind;

// Item i stands for month i + 1; chooseMonth and buscar convert with that offset.
const QStringList kMonths{
    QStringLiteral("01-Janeiro"), QStringLiteral("02-Fevereiro"), QStringLiteral("03-Março"),
    QStringLiteral("04-Abril"),   QStringLiteral("05-Maio"),      QStringLiteral("06-Junho"),
    QStringLiteral("07-Julho"),   QStringLiteral("08-Agosto"),    QStringLiteral("09-Setembro"),
    QStringLiteral("10-Outubro"), QStringLiteral("11-Novembro"),  QStringLiteral("12-Dezembro")};

// A document with no number shows a blank cell; salvar reads a blank back through parseNumber.
QString numberText(const std::optional<qint64> &number)
{
    return number ? QString::number(*number) : QString();
}

} // namespace

ControleDocumentoDialog::ControleDocumentoDialog(AppContext &context, QWidget *parent)
    : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("TFrmControleDocumento"));
    setWindowTitle(M::kDocumentoCaption);
    resize(860, 560);
    // The default counter window is a modal ControleTceDialog, opened on this dialog's entity when
    // one is chosen; setCounterWindow replaces it.
    m_openCounters = [this] {
        ControleTceDialog counters(m_context, this);
        if (m_entities->currentIndex() >= 0)
            counters.chooseEntity(m_entities->currentData().toLongLong());
        counters.exec();
    };

    auto *layout = new QVBoxLayout(this);
    auto *choices = new QGridLayout;
    m_entities = new QComboBox(this);
    m_entities->setMinimumWidth(320);
    m_kinds = new QComboBox(this);
    m_months = new QComboBox(this);
    m_months->addItems(kMonths);
    // No period is chosen at opening, so buscar warns until one is picked.
    m_months->setCurrentIndex(-1);
    auto *buscar = new QPushButton(QStringLiteral("&Buscar"), this);
    buscar->setAutoDefault(false);
    const auto label = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    choices->addWidget(label(QStringLiteral("&Entidade"), m_entities), 0, 0);
    choices->addWidget(m_entities, 1, 0);
    choices->addWidget(label(QStringLiteral("&Tipo de Documento"), m_kinds), 0, 1);
    choices->addWidget(m_kinds, 1, 1);
    choices->addWidget(label(QStringLiteral("&Período"), m_months), 0, 2);
    choices->addWidget(m_months, 1, 2);
    choices->addWidget(buscar, 1, 3);
    choices->setColumnStretch(0, 1);
    layout->addLayout(choices);

    m_model = new QStandardItemModel(this);
    m_grid = makeControlGrid(m_model, this);
    layout->addWidget(m_grid, 1);

    auto *buttons = new QHBoxLayout;
    auto *controleButton = new QPushButton(QStringLiteral("&Controle"), this);
    auto *salvarButton = new QPushButton(QStringLiteral("&Salvar"), this);
    auto *fecharButton = new QPushButton(QStringLiteral("&Fechar"), this);
    buttons->addWidget(controleButton);
    buttons->addStretch(1);
    buttons->addWidget(salvarButton);
    buttons->addWidget(fecharButton);
    for (QPushButton *b : {controleButton, salvarButton, fecharButton})
        b->setAutoDefault(false);
    layout->addLayout(buttons);

    connect(buscar, &QPushButton::clicked, this, [this] { this->buscar(); });
    connect(controleButton, &QPushButton::clicked, this, &ControleDocumentoDialog::controle);
    connect(salvarButton, &QPushButton::clicked, this, [this] { salvar(); });
    connect(fecharButton, &QPushButton::clicked, this, &QDialog::reject);

    // Each entity item carries its empresa as data, which chooseEntity finds with findData and
    // buscar reads back. When loading fails, the combos stay empty.
    m_context.errors().guard([this] {
        const QSqlDatabase db = m_context.database();
        for (const SubmissionRegister::EntityEntry &e : SubmissionRegister::entities(db))
            m_entities->addItem(e.entry, QVariant::fromValue(e.empresa));
        m_kinds->addItems(DocumentControl::documentKinds(db));
        return true;
    });
    m_entities->setCurrentIndex(-1);
}

bool ControleDocumentoDialog::chooseEntity(qint64 empresa)
{
    // findData gives -1 for an unknown empresa, and setting -1 clears the choice, so a failed call
    // leaves no entity chosen instead of the previous one.
    const int index = m_entities->findData(QVariant::fromValue(empresa));
    m_entities->setCurrentIndex(index);
    return index >= 0;
}

bool ControleDocumentoDialog::chooseKind(const QString &kind)
{
    const int index = m_kinds->findText(kind);
    m_kinds->setCurrentIndex(index);
    return index >= 0;
}

void ControleDocumentoDialog::chooseMonth(int month)
{
    // Month 3 selects index 2, "03-Março"; 0 or 13 selects -1, so no period is chosen.
    m_months->setCurrentIndex(month >= 1 && month <= 12 ? month - 1 : -1);
}

void ControleDocumentoDialog::controle()
{
    // An empty function given to setCounterWindow makes the button do nothing.
    if (m_openCounters)
        m_openCounters();
}

bool ControleDocumentoDialog::buscar()
{
    // The period is checked before the entity, so with both missing only the period warning shows.
    if (m_months->currentIndex() < 0) {
        m_context.interaction().showMessage(M::kEscolherPeriodo, M::kAtencao, Kind::Warning);
        m_months->setFocus();
        return false;
    }
    if (m_entities->currentIndex() < 0) {
        m_context.interaction().showMessage(M::kEscolherEntidade, M::kAtencao, Kind::Warning);
        m_entities->setFocus();
        return false;
    }
    // Fixed here, so later changes to the combos affect neither list nor salvar until the next
    // buscar.
    m_listedEntity = m_entities->currentData().toLongLong();
    m_listedMonth = m_months->currentIndex() + 1;
    // The kind sets the mode for both list and salvar: which list is read, and which columns hold
    // the number and series.
    m_invoices = DocumentControl::listsInvoices(m_kinds->currentText());
    return list(false);
}

bool ControleDocumentoDialog::list(bool quiet)
{
    // clear also drops the headers, which is why each mode sets its own headers below. Rows go
    // before the read, so a failed read leaves an empty grid and salvar does nothing.
    m_model->clear();
    m_documents.clear();
    m_invoiceRows.clear();
    const bool read = m_context.errors().guard([this] {
        const QSqlDatabase db = m_context.database();
        if (m_invoices)
            m_invoiceRows = DocumentControl::annulledInvoices(db, m_listedEntity, m_listedMonth);
        else
            m_documents = DocumentControl::documents(db, m_listedEntity, m_listedMonth);
        return true;
    });
    if (!read)
        return false;
    // Invoices use 8 columns with the number at 6 and the series at 7; documents use 7 columns
    // with the number at 5 and the series at 6. salvar and the current cell depend on these
    // positions.
    if (m_invoices) {
        m_model->setHorizontalHeaderLabels(
            {QStringLiteral("NEMPG"), QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"),
             QStringLiteral("NOTA"), QStringLiteral("SERIE"), QStringLiteral("DTLAN"),
             QStringLiteral("NUMERODOC_TCE"), QStringLiteral("SERIEDOC_TCE")});
        for (int i = 0; i < m_invoiceRows.size(); ++i) {
            const AnnulledInvoice &n = m_invoiceRows.at(i);
            QList<QStandardItem *> row{fixedCell(n.nempg),
                                       fixedCell(n.pkemp),
                                       fixedCell(n.numsub),
                                       fixedCell(n.nota.trimmed()),
                                       fixedCell(n.serie),
                                       fixedCell(n.dtlan),
                                       typedCell(numberText(n.numeroDocTce)),
                                       typedCell(n.serieDocTce)};
            // The tag ties the row to its record, so salvar finds the right record even when the
            // grid's rows are in another order than the list.
            row.first()->setData(i, Qt::UserRole);
            m_model->appendRow(row);
        }
    } else {
        m_model->setHorizontalHeaderLabels({QStringLiteral("NEMPG"), QStringLiteral("PKEMP"),
                                            QStringLiteral("NUMSUB"), QStringLiteral("DATAE"),
                                            QStringLiteral("DOC"), QStringLiteral("NUMERODOC"),
                                            QStringLiteral("SERIEDOC")});
        for (int i = 0; i < m_documents.size(); ++i) {
            const LiquidationDocument &d = m_documents.at(i);
            QList<QStandardItem *> row{fixedCell(d.nempg),   fixedCell(d.pkemp),
                                       fixedCell(d.numsub),  fixedCell(d.datae),
                                       fixedCell(d.doc),     typedCell(numberText(d.numeroDoc)),
                                       typedCell(d.serieDoc)};
            row.first()->setData(i, Qt::UserRole);
            m_model->appendRow(row);
        }
    }
    m_grid->resizeColumnsToContents();
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, m_invoices ? 6 : 5));
    // quiet suppresses the empty-list message when salvar lists again after writing.
    if (m_model->rowCount() == 0) {
        if (!quiet)
            m_context.interaction().showMessage(M::kNadaAListar, M::kAtencao, Kind::Information);
        return false;
    }
    return true;
}

bool ControleDocumentoDialog::salvar()
{
    // With no rows there is nothing to write, and no message is shown.
    if (m_model->rowCount() == 0)
        return false;
    const int numberColumn = m_invoices ? 6 : 5;
    const int serieColumn = numberColumn + 1;
    QList<LiquidationDocument> documents;
    QList<AnnulledInvoice> invoices;
    for (int r = 0; r < m_model->rowCount(); ++r) {
        const int index = m_model->item(r, 0)->data(Qt::UserRole).toInt();
        const QString numberTyped = m_model->item(r, numberColumn)->text();
        const QString serie = m_model->item(r, serieColumn)->text().trimmed();
        bool ok = false;
        // ok false stops the save at the first bad row, numbered from 1 in the message. Every row
        // is checked before anything is written, so a bad row means nothing is stored. When
        // parseNumber gives ok with no value, the row's number becomes none.
        const std::optional<qint64> number = DocumentControl::parseNumber(numberTyped, &ok);
        if (!ok) {
            m_context.interaction().showMessage(M::numeroInvalido(r + 1, numberTyped), M::kAtencao,
                                                Kind::Warning);
            return false;
        }
        // The trimmed series may have at most 8 characters; "ABCDEFGHI", with 9, stops the save.
        if (serie.size() > 8) {
            m_context.interaction().showMessage(M::serieLonga(r + 1, serie), M::kAtencao,
                                                Kind::Warning);
            return false;
        }
        // Only the rows whose number or series was changed are written.
        if (m_invoices) {
            AnnulledInvoice n = m_invoiceRows.value(index);
            // Loaded number 15 and series "A" with grid text "15" and "A" compare equal, so the
            // row is skipped.
            if (n.numeroDocTce == number && n.serieDocTce == serie)
                continue;
            n.numeroDocTce = number;
            n.serieDocTce = serie;
            invoices << n;
        } else {
            LiquidationDocument d = m_documents.value(index);
            if (d.numeroDoc == number && d.serieDoc == serie)
                continue;
            d.numeroDoc = number;
            d.serieDoc = serie;
            documents << d;
        }
    }
    try {
        // When no row changed, an empty list goes to the save and the success message still shows.
        if (m_invoices)
            DocumentControl::saveInvoices(m_context.database(), invoices);
        else
            DocumentControl::saveDocuments(m_context.database(), documents);
    } catch (const SicomError &error) {
        // The edits stay in the grid to be corrected.
        m_context.interaction().showMessage((m_invoices ? M::kErroGravarNf : M::kErroGravar) +
                                                QStringLiteral("\r\r") + error.message(),
                                            M::kErro, Kind::Error);
        return false;
    }
    // Listing again reads the stored values, so the next salvar compares against what was written;
    // quiet keeps an empty result from warning before the success message.
    list(true);
    m_context.interaction().showMessage(m_invoices ? M::kNfGravada : M::kRegistroGravado,
                                        M::kInformacao, Kind::Information);
    return true;
}
