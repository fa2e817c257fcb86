// A target needs a source even when all that it has is headers.
