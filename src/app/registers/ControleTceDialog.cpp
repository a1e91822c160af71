/*
 * Shows the document counters of one entity and writes back the counter value and starting month
 * typed in the grid. Choosing an entity, in the combo or through chooseEntity, calls reload.
 * reload reads the entity's counters into m_counters and fills one row per counter, tagging its
 * first cell with the counter's index there. salvar checks every row, builds each counter from its
 * tagged record with the typed values, saves them together and reloads.
 */
#include "app/registers/ControleTceDialog.h"

#include "app/AppContext.h"
#include "app/registers/ControlGrid.h"
#include "common/SicomError.h"
#include "registers/DocumentControl.h"
#include "registers/SubmissionMessages.h"
#include "registers/SubmissionRegister.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace M = SubmissionMessages;
using Kind = Interaction::MessageKind;

ControleTceDialog::ControleTceDialog(AppContext &context, QWidget *parent)
    : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("TFrmControleTce"));
    setWindowTitle(M::kContadorCaption);
    resize(680, 420);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *label = new QLabel(QStringLiteral("&Entidade"), this);
    m_entities = new QComboBox(this);
    m_entities->setMinimumWidth(320);
    label->setBuddy(m_entities);
    top->addWidget(label);
    top->addWidget(m_entities, 1);
    layout->addLayout(top);

    // The labels must stay in the order of the column constants that reload and salvar use,
    // ColControle and ColMesInicio among them.
    m_model = new QStandardItemModel(0, ColumnCount, this);
    m_model->setHorizontalHeaderLabels({QStringLiteral("UF"), QStringLiteral("EMPRESA"),
                                        QStringLiteral("ANO"), QStringLiteral("TIPO_CONTROLE"),
                                        QStringLiteral("CONTROLE"), QStringLiteral("MES_INICIO")});
    m_grid = makeControlGrid(m_model, this);
    layout->addWidget(m_grid, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_salvar = new QPushButton(QStringLiteral("&Salvar"), this);
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    for (QPushButton *b : {m_salvar, fechar}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(m_salvar, &QPushButton::clicked, this, [this] { salvar(); });
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);

    m_context.errors().guard([this] {
        for (const SubmissionRegister::EntityEntry &e :
             SubmissionRegister::entities(m_context.database()))
            m_entities->addItem(e.entry, QVariant::fromValue(e.empresa));
        return true;
    });
    // Cleared before the signal is connected, so construction starts with no entity and does not
    // reload.
    m_entities->setCurrentIndex(-1);
    connect(m_entities, &QComboBox::currentIndexChanged, this, &ControleTceDialog::reload);
}

bool ControleTceDialog::chooseEntity(qint64 empresa)
{
    const int index = m_entities->findData(QVariant::fromValue(empresa));
    // An unknown empresa leaves the current choice and the grid as they were.
    if (index < 0)
        return false;
    m_entities->setCurrentIndex(index);
    // A change of index already reloads through the signal; this call covers choosing the entity
    // already shown, so a change reloads twice.
    reload();
    return true;
}

void ControleTceDialog::reload()
{
    // removeRows keeps the header labels set in the constructor, unlike clearing the whole model.
    m_model->removeRows(0, m_model->rowCount());
    m_counters.clear();
    if (m_entities->currentIndex() < 0)
        return;
    const qint64 empresa = m_entities->currentData().toLongLong();
    // When the load fails, m_counters stays empty from the clear above, and the grid shows no
    // rows.
    m_context.errors().guard([&] {
        m_counters = CounterControl::load(m_context.database(), empresa);
        return true;
    });
    for (int i = 0; i < m_counters.size(); ++i) {
        const DocumentCounter &c = m_counters.at(i);
        QList<QStandardItem *> row{
            fixedCell(c.uf),
            fixedCell(c.empresa),
            fixedCell(c.ano),
            fixedCell(c.tipoControle),
            typedCell(QString::number(c.controle)),
            typedCell(c.mesInicio ? QString::number(*c.mesInicio) : QString())};
        // The tag lets salvar find the counter of a row even after the grid's rows are reordered.
        row.first()->setData(i, Qt::UserRole);
        m_model->appendRow(row);
    }
    m_grid->resizeColumnsToContents();
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, ColControle));
}

bool ControleTceDialog::salvar()
{
    QList<DocumentCounter> counters;
    for (int r = 0; r < m_model->rowCount(); ++r) {
        const int index = m_model->item(r, 0)->data(Qt::UserRole).toInt();
        DocumentCounter c = m_counters.value(index);
        bool ok = false;
        const QString counterText = m_model->item(r, ColControle)->text();
        const std::optional<qint64> counter = DocumentControl::parseNumber(counterText, &ok);
        // Both an unreadable counter and a counter with no value stop the save, at the first bad
        // row, numbered from 1.
        if (!ok || !counter) {
            m_context.interaction().showMessage(M::numeroInvalido(r + 1, counterText), M::kAtencao,
                                                Kind::Warning);
            return false;
        }
        c.controle = *counter;
        const QString monthText = m_model->item(r, ColMesInicio)->text().trimmed();
        // A blank month clears the starting month; otherwise only 1 to 12 pass, so "13" or "x"
        // stops the save.
        if (monthText.isEmpty()) {
            c.mesInicio.reset();
        } else {
            const int month = monthText.toInt(&ok);
            if (!ok || month < 1 || month > 12) {
                m_context.interaction().showMessage(M::mesInicioInvalido(r + 1, monthText),
                                                    M::kAtencao, Kind::Warning);
                return false;
            }
            c.mesInicio = month;
        }
        // Every row goes to the save, changed or not.
        counters << c;
    }
    try {
        // All rows are checked before this point, so a bad row means nothing is written.
        CounterControl::save(m_context.database(), counters);
    } catch (const SicomError &error) {
        // The edits stay in the grid to be corrected.
        m_context.interaction().showMessage(
            M::kErroGravar + QStringLiteral("\r\r") + error.message(), M::kErro, Kind::Error);
        return false;
    }
    // Reloading shows the stored values before the success message.
    reload();
    m_context.interaction().showMessage(M::kRegistroGravado, M::kInformacao, Kind::Information);
    return true;
}
