# The bundled sample, converted, as the table.
chart2auto "$SAMPLE" && autodump AUTO.DAT
