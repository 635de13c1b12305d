"""The content build: documents, pictures, speech and music in; a manifest and its files out."""
