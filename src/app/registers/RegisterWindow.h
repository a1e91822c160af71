#pragma once

#include "app/GridColumns.h"
#include "data/Interaction.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <optional>

class AppContext;
class FieldNavigation;
class QDataWidgetMapper;
class QPushButton;
class QStandardItemModel;
class QTableView;

// The base of the module's register windows: a grid over the register's rows, the fields of
// the current row below it, and the buttons "Incluir", "Alterar", "Excluir", "Confirmar" and
// "Fechar".
//
// The rows live in a QStandardItemModel, one column per stored column (shown in the grid or
// hidden), with the row's key in the first cell (KeyRole). A QDataWidgetMapper shows the current
// row in the fields and, on "Confirmar", writes what was typed back into the model row; the
// register then reads that row, checks it and stores it (database, file), and the grid is read
// again from where the rows are kept.
//
// Modes. Browse: the fields are read-only (never disabled: they stay legible) and show the row
// chosen in the grid; "Incluir", "Alterar" (or a double click) and "Excluir" work on it and
// "Fechar" closes the window. Inserting and Changing: the fields take input, the grid and the
// other buttons wait, "Confirmar" stores and "Fechar" reads "Cancelar" and abandons the edit.
// Esc abandons the edit too, asking first when anything was typed; in browse mode it closes the
// window. Closing the window while something typed is not stored asks the same question.
// Enter or Down arrow moves to the next field, Up arrow to the previous one.
//
// Writing a register:
//
//     class CadResponsavelWindow : public RegisterWindow
//     {
//     public:
//         CadResponsavelWindow(AppContext &context, QWidget *parent = nullptr)
//             : RegisterWindow(context, parent)
//         {
//             setWindowTitle(...);
//             setColumns({{"ID", "Código", false}, {"NOME", "Nome"}, {"CPF", "CPF"}, ...});
//             auto *fields = new QWidget;            // a QFormLayout of the fields
//             m_nome = new QLineEdit(fields);
//             addField(m_nome, "NOME");               // mapped to the model column
//             addField(m_cpf = new QLineEdit(fields), "CPF");
//             ...
//             finish(fields, Incluir | Alterar | Excluir, {{column("NOME"), 1}});
//             reload();
//         }
//     protected:
//         void loadRows() override;                   // appendRow(values, key) per stored row
//         std::optional<QVariant> store(int row) override;  // check, ask, save; key or nothing
//         bool removeRow(int row) override;           // delete after the question was answered
//     };
//
// store() reads the typed values with value(row, "CPF"), shows its own messages (the check's
// warning, the save error through RegisterWidgets::showSaveError) and returns no value to keep
// the edit open for correction. Document numbers are checked with checkCnpj()/checkCpf().
// Each register opens with reload(); the hooks prepareInsert(), prepareChange(), rowShown(),
// stored() and modeChanged() add what a register does beyond the pattern.
class RegisterWindow : public QWidget
{
    Q_OBJECT
public:
    enum class Mode { Browse, Inserting, Changing };
    enum Action { NoAction = 0x0, Incluir = 0x1, Alterar = 0x2, Excluir = 0x4 };
    Q_DECLARE_FLAGS(Actions, Action)

    // Role of the first cell of a row holding the row's key.
    static constexpr int KeyRole = Qt::UserRole;

    // A column of the register's model: its name (the stored column), the grid title, and
    // whether the grid shows it.
    struct Column
    {
        QString name;
        QString title;
        bool shown = true;
    };

    // How a document number with wrong check digits is treated: refused, or stored only when
    // the person confirms (data that may hold old documents).
    enum class DocumentPolicy { Refuse, AskToKeep };

    ~RegisterWindow() override;

    // The buttons' work, also reachable by tests.
    void incluir();
    void alterar();
    void excluir();
    void confirmar();
    void fechar();

    Mode mode() const { return m_mode; }
    bool editing() const { return m_mode != Mode::Browse; }
    // Whether the person typed anything since the edit began.
    bool typed() const { return m_typed; }

    QTableView *grid() const { return m_grid; }
    QStandardItemModel *model() const { return m_model; }
    QDataWidgetMapper *mapper() const { return m_mapper; }
    QPushButton *incluirButton() const { return m_incluir; }
    QPushButton *alterarButton() const { return m_alterar; }
    QPushButton *excluirButton() const { return m_excluir; }
    QPushButton *confirmarButton() const { return m_confirmar; }
    QPushButton *fecharButton() const { return m_fechar; }
    // The fields in their order (mapped or not).
    QList<QWidget *> fields() const;

    // Model row of the grid's current row; -1 when there is none.
    int currentRow() const;
    // Key of the current row; invalid when there is none (or the row is being inserted).
    QVariant currentKey() const;

    // The question asked before typed input is abandoned.
    static QString abandonQuestion();

protected:
    RegisterWindow(AppContext &context, QWidget *parent = nullptr);

    // ---- Construction (from the register's constructor, in this order) ----------------------
    void setColumns(const QList<Column> &columns);
    // Index of a column by name; -1 when there is none.
    int column(const QString &name) const;
    // A field of the register. With a column, the mapper shows that column of the current row
    // in it and writes it back on "Confirmar" (line edits as text, combo boxes by item data
    // when the items carry data, else by text). `locked` fields are never typed into.
    void addField(QWidget *field, const QString &columnName = {}, bool locked = false);
    // Lays the window out (`above` over the grid, the fields under it, the buttons at the
    // bottom) with the buttons of `actions` besides "Confirmar" and "Fechar"; `stretch` are the
    // grid columns that share the grid's spare width.
    void finish(QWidget *fieldsPanel, Actions actions, const QList<GridColumns::Stretch> &stretch,
                QWidget *above = nullptr);

    // ---- Rows ---------------------------------------------------------------------------
    // Reads the rows again (loadRows) and makes the row with `keepKey` current (the first row
    // when there is none), then shows it in browse mode.
    void reload(const QVariant &keepKey = {});
    // Adds a row of values in column order; used by loadRows().
    void appendRow(const QVariantList &values, const QVariant &key);
    QVariant value(int row, const QString &columnName) const;
    // The key of a row (invalid for a row being inserted).
    QVariant keyOf(int row) const;
    void setValue(int row, const QString &columnName, const QVariant &value);

    // ---- Messages -------------------------------------------------------------------------
    AppContext &context() const { return m_context; }
    void showMessage(const QString &text, const QString &title, Interaction::MessageKind kind);
    bool ask(const QString &text, const QString &title);
    // The check digits of a typed CNPJ or CPF (blank passes). A wrong one is refused with
    // `message`, or asked about with it under AskToKeep. True when the row may be stored; the
    // field gets the focus otherwise.
    bool checkCnpj(const QString &cnpj, QWidget *field, DocumentPolicy policy,
                   const QString &message);
    bool checkCpf(const QString &cpf, QWidget *field, DocumentPolicy policy,
                  const QString &message);

    // The texts of "Alterar" on an empty register (the module's registers differ).
    void setNothingToChangeMessage(const QString &text, const QString &title,
                                   Interaction::MessageKind kind);

    // ---- Hooks ------------------------------------------------------------------------------
    // Appends the register's rows (appendRow). Database or file errors are shown by the caller.
    virtual void loadRows() = 0;
    // Checks and stores the edited row (its typed values are in the model); returns the key
    // of the stored row, or no value to leave the edit open.
    virtual std::optional<QVariant> store(int row) = 0;
    // Deletes a row after "Deseja realmente Excluir o Registro?" was answered Yes; true when
    // it was deleted.
    virtual bool removeRow(int row);
    // Whether "Incluir", "Alterar" and "Excluir" may be used now (e.g. once a file is open).
    virtual bool actionsAvailable() const { return true; }
    // The new row is in the model and the mapper; set its defaults with setValue().
    virtual void prepareInsert(int row);
    virtual void prepareChange(int row);
    // A row (or -1, none) is shown in browse mode.
    virtual void rowShown(int row);
    // After a stored row was read back and shown.
    virtual void stored(const QVariant &key);
    virtual void modeChanged();
    // The field that gets the focus when an edit begins (the first typed field by default).
    virtual QWidget *firstField() const;

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct FieldEntry
    {
        QWidget *widget = nullptr;
        int column = -1;
        bool locked = false;
    };

    void setMode(Mode mode);
    void showCurrent();
    void clearFields();
    void updateButtons();
    void cancelEdit();
    void escape();
    void closeWindow();
    void markTyped();
    void setFieldsReadOnly(bool readOnly);
    bool checkDocument(bool valid, QWidget *field, DocumentPolicy policy, const QString &message);

    AppContext &m_context;
    QList<Column> m_columns;
    QList<FieldEntry> m_fields;
    Mode m_mode = Mode::Browse;
    Actions m_actions;
    QVariant m_keyBeforeEdit;
    bool m_typed = false;
    bool m_filling = false; // the window itself is filling the fields
    bool m_loading = false;
    bool m_placed = false;
    QString m_nothingToChange;
    QString m_nothingToChangeTitle;
    Interaction::MessageKind m_nothingToChangeKind = Interaction::MessageKind::Warning;

    QStandardItemModel *m_model = nullptr;
    QTableView *m_grid = nullptr;
    QDataWidgetMapper *m_mapper = nullptr;
    FieldNavigation *m_navigation = nullptr;
    QPushButton *m_incluir = nullptr;
    QPushButton *m_alterar = nullptr;
    QPushButton *m_excluir = nullptr;
    QPushButton *m_confirmar = nullptr;
    QPushButton *m_fechar = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RegisterWindow::Actions)
