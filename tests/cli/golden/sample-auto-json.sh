# The bundled sample, converted, as JSON Lines.
chart2auto "$SAMPLE" && autodump --json AUTO.DAT
