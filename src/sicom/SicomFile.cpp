/*
 * Opens one SICOM file for a file routine, fills it with records and closes it, handing the actual
 * writing to the run's record writer through the shared run state. The constructor puts the file's
 * name into RunState::NomeARQ and asks the writer to create it. select names the record group
 * before running a query. The row range steps the result through the writer. write gathers one
 * value per layout field and passes them to GravaRegistro. close, or the destructor on a normal
 * scope exit, writes the closing record once.
 */
#include "sicom/SicomFile.h"

#include "common/SicomError.h"
#include "sicom/FileRoutine.h"
#include "sicom/RecordLayout.h"
#include "sicom/RecordWriter.h"
#include "sicom/RunContext.h"
#include "sicom/RunObserver.h"
#include "sicom/RunState.h"

#include <exception>

SicomFile::SicomFile(RunContext &ctx, const FileRoutine &file)
    : m_ctx(ctx), m_file(file), m_exceptions(std::uncaught_exceptions())
{
    // Criar_Arquivo reads the file name from the shared state, so NomeARQ must be set first;
    // m_open is false when the writer refuses the file.
    ctx.state.NomeARQ = file.fileName(ctx.state);
    m_open = ctx.writer.Criar_Arquivo();
}

SicomFile::~SicomFile() noexcept(false)
{
    // An error on its way out leaves the unfinished file to the run, without a closing record
    // that would make it look complete.
    if (m_open && std::uncaught_exceptions() == m_exceptions)
        close();
}

ResultSet SicomFile::select(const QString &caption, const QString &sql, const QVariantList &params)
{
    m_ctx.state.DescrREG = caption;
    return m_ctx.writer.ExecutaSQL(sql, params);
}

ResultSet SicomFile::select(const QString &caption, const char *sql, const QVariantList &params)
{
    return select(caption, QString::fromUtf8(sql), params);
}

SicomFile::RowRange SicomFile::rows(ResultSet &rows)
{
    // The range covers only the rows from the cursor's current position to the end.
    m_ctx.observer.setPartialProgressRange(rows.size() - rows.position());
    return {this, &rows};
}

SicomFile::RowRange::iterator &SicomFile::RowRange::iterator::operator++()
{
    m_file->m_ctx.writer.Incrementa(*m_rows);
    return *this;
}

void SicomFile::write(const RecordLayout &layout, const ResultSet &row, const FieldValues &extra)
{
    QHash<QString, QString> values;
    // Filler fields take no value; an extra value with the field's name is used before the row's
    // column.
    for (const LayoutField &field : layout.fields()) {
        if (field.filler)
            continue;
        bool given = false;
        for (const auto &[name, value] : extra) {
            if (name == field.name) {
                values.insert(field.name, value);
                given = true;
                break;
            }
        }
        if (given)
            continue;
        if (!row.hasColumn(field.name))
            throw SicomError(QStringLiteral("Erro interno ao montar o registro %1 do arquivo %2: "
                                            "o campo \"%3\" não tem valor.")
                                 .arg(layout.recordType(), m_file.name, field.name),
                             QStringLiteral("SicomFile::write"));
        values.insert(field.name, row.text(field.name));
    }
    for (const auto &[name, value] : extra)
        if (!values.contains(name))
            values.insert(name, value); // not a field: line() names it
    m_ctx.writer.GravaRegistro(layout, values);
}

void SicomFile::write(const RecordLayout &layout, const FieldValues &values)
{
    // A default ResultSet has no columns, so every field must be named in `values`, or the first
    // missing one throws.
    write(layout, ResultSet(), values);
}

void SicomFile::close()
{
    if (!m_open)
        return;
    // Cleared before writing, so that a second close() or the destructor never writes a second
    // closing record, even when Fechar_Arquivo throws.
    m_open = false;
    m_ctx.writer.Fechar_Arquivo(m_file.closingBlankWidth());
}

int SicomFile::lineCount() const
{
    return m_ctx.state.QtdLinha;
}
