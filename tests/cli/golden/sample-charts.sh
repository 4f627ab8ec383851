# The bundled sample chart file as the table.
autodump --charts "$SAMPLE"
