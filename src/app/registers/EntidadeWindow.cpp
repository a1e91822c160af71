#include "app/registers/EntidadeWindow.h"

#include "app/AppContext.h"
#include "app/WindowUtils.h"
#include "app/registers/FieldNavigation.h"
#include "app/registers/RegisterWidgets.h"
#include "common/SicomError.h"
#include "data/Interaction.h"
#include "registers/MunicipalityRegister.h"
#include "registers/OrganFile.h"
#include "registers/RegisterMessages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using Kind = Interaction::MessageKind;

QString numberText(const std::optional<qint64> &number)
{
    return number ? QString::number(*number) : QString();
}

std::optional<qint64> numberOf(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

EntidadeWindow::EntidadeWindow(AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("TFrmEntidade"));
    setWindowTitle(RegisterMessages::kEntidadeCaption);

    m_model = new QStandardItemModel(0, 7, this);
    m_model->setHorizontalHeaderLabels({QStringLiteral("Entidade"), QStringLiteral("Nome"),
                                        QStringLiteral("CNPJ"), QStringLiteral("Orgão"),
                                        QStringLiteral("Tipo"), QStringLiteral("Unid. Orçam."),
                                        QStringLiteral("Num. Consolid.")});
    m_grid = RegisterWidgets::makeGrid(m_model, this);
    connect(m_grid, &QTableView::doubleClicked, this, [this] {
        if (!m_editing)
            alterar();
    });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_editing)
            showEntity();
    });

    m_pages = new QTabWidget(this);
    m_fields = new QWidget(m_pages);
    auto *form = new QFormLayout(m_fields);
    const auto edit = [this](int maxLength) {
        auto *line = new QLineEdit(m_fields);
        if (maxLength > 0)
            line->setMaxLength(maxLength);
        return line;
    };
    m_empresa = edit(0);
    m_nome = edit(80);
    m_cgc = edit(18);
    m_endereco = edit(60);
    m_bairro = edit(60);
    m_cep = edit(9);
    m_fone = edit(15);
    m_fax = edit(15);
    m_organ = new QComboBox(m_fields);
    m_organ->setObjectName(QStringLiteral("CbOrgao"));
    m_typeLabel = new QLabel(m_fields);
    m_codUnid = edit(9);
    m_codUnid->setValidator(new QIntValidator(0, 999999999, m_codUnid));
    m_codTce = edit(10);
    m_tipoTce2 = new QComboBox(m_fields);
    for (const EntityRegister::BalanceKind &kind : EntityRegister::balanceKinds())
        m_tipoTce2->addItem(kind.name, kind.code);
    m_tipoTce2->addItem(QString(), QString());
    form->addRow(QStringLiteral("Entidade"), m_empresa);
    form->addRow(QStringLiteral("Nome"), m_nome);
    form->addRow(QStringLiteral("CNPJ"), m_cgc);
    form->addRow(QStringLiteral("Endereço"), m_endereco);
    form->addRow(QStringLiteral("Bairro"), m_bairro);
    form->addRow(QStringLiteral("CEP"), m_cep);
    form->addRow(QStringLiteral("Fone"), m_fone);
    form->addRow(QStringLiteral("Fax"), m_fax);
    form->addRow(QStringLiteral("Orgão da Entidade"), m_organ);
    form->addRow(QStringLiteral("Tipo de Orgão"), m_typeLabel);
    form->addRow(QStringLiteral("Unid. Orçam."), m_codUnid);
    form->addRow(QStringLiteral("Num. Consolid."), m_codTce);
    form->addRow(RegisterMessages::kBalancoGeralCaption, m_tipoTce2);
    m_pages->addTab(m_fields, QStringLiteral("Entidade"));
    new FieldNavigation({m_cgc, m_endereco, m_bairro, m_cep, m_fone, m_fax, m_organ, m_codUnid,
                         m_codTce, m_tipoTce2},
                        this);

    connect(m_organ, &QComboBox::activated, this, &EntidadeWindow::chooseOrgan);

    auto *buttons = new QHBoxLayout;
    m_alterar = RegisterWidgets::addButton(buttons, QStringLiteral("&Alterar"), this,
                                           [this] { alterar(); });
    m_confirmar = RegisterWidgets::addButton(buttons, QStringLiteral("&Confirmar"), this,
                                             [this] { confirmar(); });
    m_fechar =
        RegisterWidgets::addButton(buttons, QStringLiteral("&Fechar"), this, [this] { fechar(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);
    setEditing(false);
}

QLineEdit *EntidadeWindow::field(const QString &column) const
{
    const QString c = column.toUpper();
    if (c == QLatin1String("CGC"))
        return m_cgc;
    if (c == QLatin1String("ENDERECO"))
        return m_endereco;
    if (c == QLatin1String("BAIRRO"))
        return m_bairro;
    if (c == QLatin1String("CEP"))
        return m_cep;
    if (c == QLatin1String("FONE"))
        return m_fone;
    if (c == QLatin1String("FAX"))
        return m_fax;
    if (c == QLatin1String("COD_UNID"))
        return m_codUnid;
    if (c == QLatin1String("COD_TCE"))
        return m_codTce;
    return nullptr;
}

void EntidadeWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_started) {
        m_started = true;
        start();
    }
}

void EntidadeWindow::start()
{
    setEditing(false);
    reload(0);
    if (OrganFile::findIn(m_context.settings().CaminhoDB(QStringLiteral("D"))).isEmpty()) {
        m_refused = true;
        m_context.interaction().showMessage(RegisterMessages::kTipoOrgaoNaoDefinido,
                                            RegisterMessages::kAtencao, Kind::Warning);
        QTimer::singleShot(0, this, &EntidadeWindow::closeWindow);
        return;
    }
    showEntity();
}

void EntidadeWindow::closeWindow()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    else
        close();
}

void EntidadeWindow::reload(qint64 keepEntity)
{
    m_context.errors().guard([this] {
        m_entities = EntityRegister::load(m_context.database());
        return true;
    });
    const QSignalBlocker blocker(m_grid->selectionModel());
    m_model->removeRows(0, m_model->rowCount());
    int current = 0;
    for (int i = 0; i < m_entities.size(); ++i) {
        const Entity &e = m_entities.at(i);
        QList<QStandardItem *> row{
            RegisterWidgets::cell(e.empresa),     RegisterWidgets::cell(e.nome),
            RegisterWidgets::cell(e.cgc),         RegisterWidgets::codeCell(e.codAudesp),
            RegisterWidgets::codeCell(e.tipoTce), RegisterWidgets::codeCell(e.codUnid),
            RegisterWidgets::cell(e.codTce)};
        row.first()->setData(i, Qt::UserRole);
        m_model->appendRow(row);
        if (e.empresa == keepEntity)
            current = i;
    }
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(current, 0));
}

int EntidadeWindow::currentEntity() const
{
    return RegisterWidgets::currentKey(m_grid);
}

void EntidadeWindow::showEntity()
{
    const int index = currentEntity();
    if (index < 0 || index >= m_entities.size()) {
        m_edited.reset();
        showOrgan();
        return;
    }
    const Entity &e = m_entities.at(index);
    m_edited = e;
    m_empresa->setText(QString::number(e.empresa));
    m_nome->setText(e.nome);
    m_cgc->setText(e.cgc);
    m_endereco->setText(e.endereco);
    m_bairro->setText(e.bairro);
    m_cep->setText(e.cep);
    m_fone->setText(e.fone);
    m_fax->setText(e.fax);
    m_codUnid->setText(numberText(e.codUnid));
    m_codTce->setText(e.codTce);
    const int kind = m_tipoTce2->findData(e.tipoTce2.trimmed());
    m_tipoTce2->setCurrentIndex(kind >= 0 ? kind : m_tipoTce2->count() - 1);
    showOrgan();
}

void EntidadeWindow::showOrgan()
{
    m_choices.clear();
    m_context.errors().guard([this] {
        const OrganFile file = OrganFile::load(m_context.settings().CaminhoDB(QStringLiteral("D")));
        const std::optional<qint64> codMunic = MunicipalityRegister::codMunic(m_context.database());
        if (codMunic)
            m_choices = EntityRegister::organChoices(file, *codMunic);
        return true;
    });
    const QSignalBlocker blocker(m_organ);
    m_organ->clear();
    for (const EntityRegister::OrganChoice &choice : std::as_const(m_choices))
        m_organ->addItem(choice.entry);
    const int chosen = m_edited ? EntityRegister::choiceOf(m_choices, *m_edited) : -1;
    m_organ->setCurrentIndex(chosen);
    if (!m_edited || !m_edited->codAudesp)
        m_typeLabel->setText(RegisterMessages::kNenhumOrgao);
    else if (chosen >= 0)
        m_typeLabel->setText(m_choices.at(chosen).typeLabel);
    else
        m_typeLabel->clear();
}

void EntidadeWindow::chooseOrgan(int entry)
{
    if (!m_editing || !m_edited || entry < 0 || entry >= m_choices.size())
        return;
    if (m_organ->currentIndex() != entry) {
        const QSignalBlocker blocker(m_organ);
        m_organ->setCurrentIndex(entry);
    }
    Entity typed = entityFromFields();
    EntityRegister::chooseOrgan(typed, m_choices.at(entry));
    m_edited->codAudesp = typed.codAudesp;
    m_edited->tipoTce = typed.tipoTce;
    m_codUnid->setText(numberText(typed.codUnid));
    m_typeLabel->setText(m_choices.at(entry).typeLabel);
}

void EntidadeWindow::setEditing(bool editing)
{
    m_editing = editing;
    if (editing)
        WindowUtils::Abilita(m_fields);
    else
        WindowUtils::Desabilita(m_fields);
    m_empresa->setEnabled(false);
    m_nome->setEnabled(false);
    m_organ->setEnabled(editing);
    m_grid->setEnabled(!editing);
    m_alterar->setEnabled(!editing);
    m_confirmar->setEnabled(editing);
    m_fechar->setText(editing ? QStringLiteral("Cancelar") : QStringLiteral("&Fechar"));
}

Entity EntidadeWindow::entityFromFields() const
{
    Entity e = m_edited.value_or(Entity());
    e.cgc = m_cgc->text();
    e.endereco = m_endereco->text();
    e.bairro = m_bairro->text();
    e.cep = m_cep->text();
    e.fone = m_fone->text();
    e.fax = m_fax->text();
    e.codUnid = numberOf(m_codUnid->text());
    e.codTce = m_codTce->text();
    e.tipoTce2 = m_tipoTce2->currentData().toString();
    return e;
}

void EntidadeWindow::alterar()
{
    if (!m_edited)
        return;
    setEditing(true);
    m_pages->setCurrentIndex(0);
    m_cgc->setFocus();
    showOrgan();
}

void EntidadeWindow::confirmar()
{
    if (!m_editing || !m_edited)
        return;
    Entity entity = entityFromFields();
    if (!entity.codAudesp || m_organ->currentIndex() < 0) {
        m_context.interaction().showMessage(RegisterMessages::kOrgaoObrigatorio,
                                            RegisterMessages::kErro, Kind::Error);
        m_organ->setFocus();
        return;
    }
    // An entity still without a unit takes its organ code, as leaving the organ list does.
    if (!entity.codUnid)
        entity.codUnid = entity.codAudesp;
    QString problem;
    if (!m_context.errors().guard([&] {
            problem = EntityRegister::check(m_context.database(), entity);
            return true;
        }))
        return;
    if (!problem.isEmpty()) {
        m_context.interaction().showMessage(problem, RegisterMessages::kErro, Kind::Error);
        m_pages->setCurrentIndex(0);
        m_organ->setFocus();
        return;
    }
    try {
        EntityRegister::save(m_context.database(), {entity});
    } catch (const SicomError &error) {
        RegisterWidgets::showSaveError(m_context, RegisterMessages::kErroGravar, error);
        return; // the edit stays to be corrected and confirmed again
    }
    setEditing(false);
    reload(entity.empresa);
    showEntity();
    // The organ list shows the chosen organ only, until the next row or edit.
    const QString chosen = m_organ->currentText();
    const QSignalBlocker blocker(m_organ);
    m_organ->clear();
    m_organ->addItem(chosen);
    m_organ->setCurrentIndex(0);
    m_organ->setEnabled(false);
}

void EntidadeWindow::fechar()
{
    if (m_editing) {
        setEditing(false);
        showEntity(); // the row's edits are dropped; nothing was written
        return;
    }
    closeWindow();
}
