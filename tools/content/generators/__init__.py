"""Generators: each module here adds content that takes more than repetition. See docs/content.md."""
